/*
 * Passes preference reads and writes to the current World's PrefsStore. It keeps no copy, so a
 * value set through one World is looked up in another's store once that one is current.
 */
#include "engine/core/api/prefs.h"

#include "engine/core/world/world.h"

namespace engine {

namespace {
PrefsStore& P() { return World::current()->prefs(); }
}  // namespace

int Prefs::GetInt(std::string_view key, int def) { return P().GetInt(key, def); }
float Prefs::GetFloat(std::string_view key, float def) { return P().GetFloat(key, def); }
// The default arrives by value and is moved on, which spares a second string copy.
std::string Prefs::GetString(std::string_view key, std::string def) { return P().GetString(key, std::move(def)); }
void Prefs::SetInt(std::string_view key, int value) { P().SetInt(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { P().SetFloat(key, value); }
void Prefs::SetString(std::string_view key, std::string value) { P().SetString(key, std::move(value)); }
bool Prefs::HasKey(std::string_view key) { return P().HasKey(key); }
void Prefs::DeleteKey(std::string_view key) { P().DeleteKey(key); }
void Prefs::DeleteAll() { P().DeleteAll(); }
bool Prefs::Save() { return P().Save(); }

}  // namespace engine
