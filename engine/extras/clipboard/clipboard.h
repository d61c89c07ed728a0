#pragma once
#include <memory>
#include <string>

#include "engine/core/world/world_system.h"

namespace engine {

class World;

// The system clipboard's text, or a stand-in for it.
class ClipboardBackend {
 public:
  virtual ~ClipboardBackend() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string GetText() const = 0;
};

// The headless backend: keeps the text in memory.
class MemoryClipboard : public ClipboardBackend {
 public:
  void SetText(const std::string& text) override { text_ = text; }
  std::string GetText() const override { return text_; }

 private:
  std::string text_;
};

// The World's clipboard backend; a MemoryClipboard until another one is set.
class ClipboardSystem : public WorldSystem {
 public:
  explicit ClipboardSystem(World&) : backend_(std::make_shared<MemoryClipboard>()) {}
  ClipboardBackend& backend() { return *backend_; }
  // None restores the in-memory one.
  void SetBackend(std::shared_ptr<ClipboardBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_shared<MemoryClipboard>();
  }

 private:
  std::shared_ptr<ClipboardBackend> backend_;
};

// Static face for game code, on the current World (empty text without one).
struct Clipboard {
  static void SetText(const std::string& text);
  static std::string GetText();
};

}  // namespace engine
