/*
 * Chooses and installs the user-interface language. The profile's choice is read through
 * QSettings, and only codes in Languages() count. ResolveLanguage falls back to the system's UI
 * languages and then to English. ApplyLanguage first removes the translators it installed last.
 * For a carried non-English code it loads the built-in program translation and, only when that
 * loads, Qt's own qtbase file from the first folder that has one. The language actually shown is
 * stored in g_applied and sets the default locale and layout direction.
 */
#include "app/Language.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>
#include <memory>

#include "app/TrTexts.h"
#include "text/UiText.h"

namespace pelagor {
namespace {

constexpr const char* kLanguageKey = "Settings/Language";

// Owned here so the next ApplyLanguage can remove and free them.
std::unique_ptr<QTranslator> g_program;
std::unique_ptr<QTranslator> g_qt;
QString g_applied = "en";

std::string TranslateUiText(std::string_view source) { return TrUiText(source).toStdString(); }

// An empty code matches no entry, so an empty choice is never carried.
bool Carried(const QString& code) {
  for (const LanguageInfo& l : Languages())
    if (code == QLatin1String(l.code)) return true;
  return false;
}

}  // namespace

const std::vector<LanguageInfo>& Languages() {
  static const std::vector<LanguageInfo> kLanguages{
      {"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"}, {"it", "Italiano"}, {"es", "Español"},
      {"tr", "Türkçe"},  {"ru", "Русский"}, {"pl", "Polski"},   {"ar", "العربية"},
  };
  return kLanguages;
}

QString ChosenLanguage() {
  // An unknown or outdated code in the profile reads as empty, which means the system's language.
  const QString code = QSettings().value(kLanguageKey).toString();
  return Carried(code) ? code : QString();
}

void SetChosenLanguage(const QString& code) {
  QSettings profile;
  // An empty choice removes the key instead of storing an empty value.
  if (code.isEmpty())
    profile.remove(kLanguageKey);
  else
    profile.setValue(kLanguageKey, code);
}

QString ResolveLanguage(const QString& choice, const QStringList& uiLanguages) {
  if (Carried(choice)) return choice;
  for (const QString& ui : uiLanguages) {
    // "de-AT", "de_AT" and "de" all mean German.
    const QString code = ui.section(QRegularExpression("[-_]"), 0, 0).toLower();
    if (Carried(code)) return code;
  }
  return "en";
}

QStringList QtTranslationFolders() {
  return {QDir(QCoreApplication::applicationDirPath()).filePath("translations"),
          QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

bool ApplyLanguage(const QString& code) {
  // The toolkit-free layers ask Qt for their texts from now on.
  UiText::SetTranslator(&TranslateUiText);
  for (std::unique_ptr<QTranslator>* t : {&g_program, &g_qt}) {
    // Each translator is removed from the application before it is freed, so Qt never keeps a
    // pointer to a deleted one.
    if (*t) QCoreApplication::removeTranslator(t->get());
    t->reset();
  }
  bool ok = true;
  QString shown = "en";
  if (code != "en" && Carried(code)) {
    auto program = std::make_unique<QTranslator>();
    // The program's translations are built into the resources under this name.
    if (program->load(":/translations/pelagor_" + code + ".qm")) {
      QCoreApplication::installTranslator(program.get());
      g_program = std::move(program);
      shown = code;
      // Standard buttons and dialogs; without Qt's file they stay English.
      auto qt = std::make_unique<QTranslator>();
      for (const QString& folder : QtTranslationFolders()) {
        if (qt->load("qtbase_" + code, folder)) {
          QCoreApplication::installTranslator(qt.get());
          g_qt = std::move(qt);
          break;
        }
      }
    } else {
      // The program's translation is missing: ok becomes false and English stays the shown
      // language.
      ok = false;
    }
  }
  g_applied = shown;
  QLocale::setDefault(QLocale(shown));
  // Arabic is the only carried language laid out right to left.
  QGuiApplication::setLayoutDirection(shown == "ar" ? Qt::RightToLeft : Qt::LeftToRight);
  if (shown == "en") {
    // No translator was installed or removed in every case: the windows
    // still hear of the change.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(qApp, &change);
  }
  return ok;
}

QString AppliedLanguage() { return g_applied; }

}  // namespace pelagor
