/*
 * Turns a device language into a two-letter country code through one fixed table, whose Unknown
 * row also answers for languages it doesn't list.
 */
#include "game/foundation/get_location.h"

namespace game {

const std::map<SystemLanguage, std::string>& GetLocation::COUTRY_CODES() {
  using L = SystemLanguage;
  // Built on the first call and kept until the program ends, so the reference handed out stays
  // valid and later calls cost nothing to set up.
  static const std::map<SystemLanguage, std::string> codes = {
      {L::Afrikaans, "ZA"},  {L::Arabic, "SA"},     {L::Basque, "US"},     {L::Belarusian, "BY"},
      {L::Bulgarian, "BJ"},  {L::Catalan, "ES"},    {L::Chinese, "CN"},    {L::Czech, "HK"},
      {L::Danish, "DK"},     {L::Dutch, "BE"},      {L::English, "US"},    {L::Estonian, "EE"},
      {L::Faroese, "FU"},    {L::Finnish, "FI"},    {L::French, "FR"},     {L::German, "DE"},
      {L::Greek, "JR"},      {L::Hebrew, "IL"},     {L::Hungarian, "HU"},  {L::Icelandic, "IS"},
      {L::Indonesian, "ID"}, {L::Italian, "IT"},    {L::Japanese, "JP"},   {L::Korean, "KR"},
      {L::Latvian, "LV"},    {L::Lithuanian, "LT"}, {L::Norwegian, "NO"},  {L::Polish, "PL"},
      {L::Portuguese, "PT"}, {L::Romanian, "RO"},   {L::Russian, "RU"},    {L::SerboCroatian, "SP"},
      {L::Slovak, "SK"},     {L::Slovenian, "SI"},  {L::Spanish, "ES"},    {L::Swedish, "SE"},
      {L::Thai, "TH"},       {L::Turkish, "TR"},    {L::Ukrainian, "UA"},  {L::Vietnamese, "VN"},
      {L::ChineseSimplified, "CN"}, {L::ChineseTraditional, "CN"}, {L::Unknown, "US"},
  };
  return codes;
}

std::string GetLocation::ToCountryCode(SystemLanguage language) {
  const auto& codes = COUTRY_CODES();
  auto it = codes.find(language);
  // at() throws when its key is absent, so the Unknown row has to stay in the table: every
  // language without a row is answered from it.
  return it != codes.end() ? it->second : codes.at(SystemLanguage::Unknown);
}

}  // namespace game
