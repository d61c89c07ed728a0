/*
 * Builds references and queries as plain values and checks them only when an operation is started.
 * Each operation locks the weakly held database, checks the path and the value or query, and then
 * hands the work to the database. A missing database or a failed check comes back as a failed
 * task, before the database is asked for anything.
 */
#include "sdk/database/realtime_database.h"

namespace sdk {

const char* ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a number cast to the enum that matches none of its values.
  return "UnavailableOther";
}

DatabaseReference::DatabaseReference(const std::shared_ptr<RealtimeDatabase>& database, DatabasePath path)
    : database_(database), path_(std::move(path)) {}

DatabaseReference DatabaseReference::Child(std::string_view path) const {
  DatabaseReference child = *this;
  // Child("a/b") goes down two levels. Nothing is checked here: Child("") adds an empty segment,
  // which the operations later refuse.
  for (std::string& segment : SplitPath(path)) child.path_.push_back(std::move(segment));
  return child;
}

Task<void> DatabaseReference::SetValueAsync(DatabaseValue value) const {
  // The locked pointer keeps the database alive until the call below has returned.
  std::shared_ptr<RealtimeDatabase> database = database_.lock();
  if (!database) return Task<void>::Failed("no database");
  if (std::string problem = PathProblem(path_); !problem.empty()) return Task<void>::Failed(problem);
  if (std::string problem = ValueKeyProblem(value); !problem.empty()) return Task<void>::Failed(problem);
  return database->Set(path_, std::move(value));
}

Task<void> DatabaseReference::UpdateChildrenAsync(DatabaseValue children) const {
  std::shared_ptr<RealtimeDatabase> database = database_.lock();
  if (!database) return Task<void>::Failed("no database");
  // Tested before the loop, because items() on an array would hand out its indices as keys.
  if (!children.is_object()) return Task<void>::Failed("an update takes an object of children");
  if (std::string problem = PathProblem(path_); !problem.empty()) return Task<void>::Failed(problem);
  for (const auto& [key, child] : children.items()) {
    // A key may itself be a path, such as "a/b", so it is split and each piece is checked. All
    // children are checked before Update is called, so one bad key stops the whole update.
    if (std::string problem = PathProblem(SplitPath(key)); !problem.empty()) return Task<void>::Failed(problem);
    if (std::string problem = ValueKeyProblem(child); !problem.empty()) return Task<void>::Failed(problem);
  }
  return database->Update(path_, std::move(children));
}

// A plain read is a query with an empty spec, so both kinds of read go through the same checks.
Task<DataSnapshot> DatabaseReference::GetValueAsync() const { return DatabaseQuery(*this, {}).GetValueAsync(); }

DatabaseQuery DatabaseReference::OrderByChild(std::string child) const { return DatabaseQuery(*this, {}).OrderByChild(std::move(child)); }
DatabaseQuery DatabaseReference::LimitToFirst(int n) const { return DatabaseQuery(*this, {}).LimitToFirst(n); }
DatabaseQuery DatabaseReference::LimitToLast(int n) const { return DatabaseQuery(*this, {}).LimitToLast(n); }

std::string DatabaseReference::ToString() const {
  std::shared_ptr<RealtimeDatabase> database = database_.lock();
  if (!database) return "(none)";
  std::string text = database->Describe();
  for (const std::string& segment : path_) {
    // Adds a slash only where the text does not already end in one, so a description ending in "/"
    // gets no double slash. The root shows the description alone.
    if (text.empty() || text.back() != '/') text += '/';
    text += segment;
  }
  return text;
}

DatabaseQuery DatabaseQuery::OrderByChild(std::string child) const {
  // Works on a copy, so a base query can be kept and refined in several ways.
  DatabaseQuery q = *this;
  q.spec_.orderByChild = std::move(child);
  return q;
}
DatabaseQuery DatabaseQuery::LimitToFirst(int n) const {
  DatabaseQuery q = *this;
  // A later call replaces the earlier limit: LimitToFirst(5).LimitToFirst(3) holds 3.
  q.spec_.limitToFirst = n;
  return q;
}
DatabaseQuery DatabaseQuery::LimitToLast(int n) const {
  DatabaseQuery q = *this;
  q.spec_.limitToLast = n;
  return q;
}

Task<DataSnapshot> DatabaseQuery::GetValueAsync() const {
  std::shared_ptr<RealtimeDatabase> database = ref_.database_.lock();
  if (!database) return Task<DataSnapshot>::Failed("no database");
  if (std::string problem = PathProblem(ref_.path_); !problem.empty()) return Task<DataSnapshot>::Failed(problem);
  // The builders take any child name or number as given, so the finished spec is checked here.
  if (std::string problem = QueryProblem(spec_); !problem.empty()) return Task<DataSnapshot>::Failed(problem);
  return database->Get(ref_.path_, spec_);
}

}  // namespace sdk
