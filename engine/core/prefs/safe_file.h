#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// File operations that never lose the data already on disk.

// Replaces `path` with `contents` through a temporary file in the same folder
// that is flushed to disk and renamed over the target, so a crash leaves
// either the old file or the new one. Creates missing parent folders. On
// failure returns false with the reason in `error`, removes the temporary and
// leaves the old file untouched.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, std::string& error);

// Renames `path` to the first free name among "<path><suffix>",
// "<path><suffix>.1", "<path><suffix>.2", ... and returns it; never replaces
// an existing file. Returns nullopt with the reason in `error` on failure.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view suffix,
                                               std::string& error);

}  // namespace engine
