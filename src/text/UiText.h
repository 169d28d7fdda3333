#pragma once
// The texts the user reads, in the toolkit-free layers.
//
// Each one is written in English, as the program has always shown it, and
// marked where it stands: UiText::Tr for a text used at once, UiText::Mark for
// a constant that the screen shows later (a dialog title, a field label).
// lupdate reads both (make translations) and files them under one context,
// kContext. Tr asks the installed translator for the user's language; without
// one (the command line, the tests) every text stays English. The Qt face
// installs the translator and translates the marked constants it shows.

#include <initializer_list>
#include <string>
#include <string_view>

namespace pelagor {

struct UiText {
  // The context lupdate gives the texts marked here; where it cannot tell the
  // namespace (constants at namespace scope) it writes kShortContext. A
  // translation is looked up under both.
  static constexpr const char* kContext = "pelagor::UiText";
  static constexpr const char* kShortContext = "UiText";

  // Marks a constant for translation; the constant stays English.
  static constexpr const char* Mark(const char* source) { return source; }

  // The text in the user's language, %1 to %9 replaced by args (in the
  // translated text, so a language may put them in another order).
  [[nodiscard]] static std::string Tr(std::string_view source, std::initializer_list<std::string_view> args = {});

  // source with %1 to %9 replaced by args, untranslated; "%%" stays "%%".
  [[nodiscard]] static std::string Fill(std::string_view text, std::initializer_list<std::string_view> args);

  // Translates a marked source; returns the source when it has no translation.
  using Translator = std::string (*)(std::string_view source);
  // nullptr: English. Called from any thread, also a transfer's worker.
  static void SetTranslator(Translator translator);
};

}  // namespace pelagor
