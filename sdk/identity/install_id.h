#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace sdk {

// A random version-4 UUID, lower case.
std::string RandomUuid();
// The attribution service's form of an installation id: milliseconds since 1970, '-', 19 digits.
std::string RandomInstallationId();

// The id kept in `file`: read back when the file holds one, else made by `make` and written (the
// folder is created). Without a file, or when it can't be written, a fresh id for this run only.
// Blocking file I/O: call it from a worker.
std::string PersistedId(const std::optional<std::filesystem::path>& file, const std::function<std::string()>& make,
                        std::string* error = nullptr);

}  // namespace sdk
