#pragma once
// The language of the editor: the system's, or the one the user picked in
// View > Language (kept in the profile). Installs the program's translation
// (built in), Qt's own for the standard dialogs and buttons, and the
// translator of the toolkit-free layers' texts, and turns the window right to
// left for Arabic.

#include <QString>
#include <QStringList>
#include <vector>

namespace pelagor {

struct LanguageInfo {
  const char* code;        // "de"
  const char* nativeName;  // "Deutsch": how its speakers find it in the menu
};

// English first, then the translations the program carries.
const std::vector<LanguageInfo>& Languages();

// The profile's choice: a code of Languages(), or empty for the system's.
QString ChosenLanguage();
void SetChosenLanguage(const QString& code);

// The language shown for a choice: the choice itself, or for an empty
// choice the first of the system's UI languages (QLocale::uiLanguages, "de-AT"
// or "de") that the program carries, else English.
QString ResolveLanguage(const QString& choice, const QStringList& uiLanguages);

// Installs the translations of code (English removes them) and sets the
// layout direction. Every window gets a LanguageChange event. False when the
// program's translation for code could not be loaded (English is then shown).
bool ApplyLanguage(const QString& code);
// The language ApplyLanguage installed last ("en" before any).
QString AppliedLanguage();

// Where Qt's own translations (qtbase_<code>.qm) are looked for: beside the
// program in "translations" (the Windows build ships them there), then Qt's
// installed ones.
QStringList QtTranslationFolders();

}  // namespace pelagor
