/*
 * Writes a file by filling a sibling temporary and renaming it over the target, and moves a file
 * to a free name by trying numbered candidates. Both end in a rename, so a name changes hands in
 * one step. The first step that fails decides the message passed back through the error string.
 */
#include "engine/core/prefs/safe_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Describe(const std::string& what, const fs::path& path, int err) {
  return what + " " + path.string() + ": " + std::strerror(err);
}

// A single write may take only part of the data: if 4 of 10 bytes go out, the loop retries with
// the remaining 6. An interrupted call is simply repeated.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes the rename itself durable; a failure here does not undo the save.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Renames without replacing: 0 on success, else an errno value (EEXIST if taken).
int RenameNoReplace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // These two codes mean the flag is unsupported; any other error, EEXIST included, is the real
  // answer.
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // The file system cannot refuse to replace by itself; check first instead.
  std::error_code ec;
  // Looks at the link itself, so a dangling symbolic link still counts as a taken name.
  if (fs::exists(fs::symlink_status(to, ec))) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view contents, std::string& error) {
  const fs::path folder = path.parent_path();
  if (!folder.empty()) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
      error = "cannot create folder " + folder.string() + ": " + ec.message();
      return false;
    }
  }

  fs::path temp = path;
  temp += ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = Describe("cannot create", temp, errno);
    return false;
  }
  // The flush must succeed before the rename below, or a crash could leave the new name on
  // incomplete data. The errno is kept because close may overwrite it.
  const bool written = WriteAll(fd, contents) && ::fsync(fd) == 0;
  const int writeErr = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    error = Describe("cannot write", temp, written ? errno : writeErr);
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error = Describe("cannot replace", path, errno);
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

std::optional<fs::path> MoveAside(const fs::path& path, std::string_view suffix, std::string& error) {
  for (int n = 0;; ++n) {
    fs::path target = path;
    target += suffix;
    if (n > 0) target += "." + std::to_string(n);
    const int err = RenameNoReplace(path, target);
    if (err == 0) return target;
    if (err != EEXIST) {
      error = Describe("cannot move aside", path, err);
      return std::nullopt;
    }
  }
}

}  // namespace engine
