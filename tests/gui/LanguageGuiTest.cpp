// The editor in each of its languages, on a 1024x768 offscreen screen: the
// language from the system and from View > Language, the menus and a message
// in it, one mnemonic per letter in every menu, Arabic right to left, and
// every dialog's labels shown whole.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTableView>
#include <QTextBrowser>
#include <QUrl>
#include <map>
#include <memory>

#include "app/CAboutDialog.h"
#include "app/CHelpWindow.h"
#include "app/CAddCableTPDialog.h"
#include "app/CAddChanDialog.h"
#include "app/CAddSatDialog.h"
#include "app/CAddTPDialog.h"
#include "app/CComPortDialog.h"
#include "app/CEditChanDialog.h"
#include "app/CFavNameDialog.h"
#include "app/CModelSelectDialog.h"
#include "app/CProviderSelectDialog.h"
#include "app/CReferenceDialogs.h"
#include "app/CStbInfoDialog.h"
#include "app/CTransferDialog.h"
#include "app/Language.h"
#include "app/TrTexts.h"
#include "gui/MainWindowFixture.h"
#include "link/CComPortDlg.h"
#include "link/CSTBInfoDlg.h"
#include "view/CAddCableTP.h"
#include "view/CAddChanDlg.h"
#include "view/CAddSatDlg.h"
#include "view/CAddTPDlg.h"
#include "view/CEditChanDlg.h"
#include "view/CFavNameDlg.h"
#include "view/CProviderSelectDlg.h"
#include "view/ModelSelectDlg.h"
#include "view/ReferenceDlgs.h"

namespace pelagor::guitest {
namespace {

// What a speaker of each language reads: the File menu's first entries and
// the message of a cancelled Open.
struct Expected {
  const char* code;
  QStringList fileMenu;
  const char* openCancelled;
};

const std::vector<Expected>& Languages() {
  static const std::vector<Expected> kExpected{
      {"en", {"&New", "&Open...", "&Save"}, "File Open Failed !"},
      {"de", {"&Neu", "Ö&ffnen...", "&Speichern"}, "Die Datei wurde nicht geöffnet!"},
      {"fr", {"&Nouveau", "&Ouvrir...", "&Enregistrer"}, "Échec de l'ouverture du fichier !"},
      {"it", {"&Nuovo", "&Apri...", "&Salva"}, "Apertura del file non riuscita!"},
      {"es", {"&Nuevo", "&Abrir...", "&Guardar"}, "¡No se abrió el archivo!"},
      {"tr", {"&Yeni", "&Aç...", "&Kaydet"}, "Dosya açılamadı!"},
      {"ru", {"&Создать", "&Открыть...", "Со&хранить"}, "Файл не открыт!"},
      {"pl", {"&Nowy", "&Otwórz...", "&Zapisz"}, "Nie otwarto pliku!"},
      {"ar", {"&جديد", "&فتح...", "&حفظ"}, "فشل فتح الملف!"},
  };
  return kExpected;
}

QStringList FirstEntries(const QMenu* menu, int n) { return MenuTexts(menu).mid(0, n); }

// The mnemonic letter of a text, or nothing.
QChar Mnemonic(QString text) {
  text.remove("&&");
  const int at = text.indexOf('&');
  return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
}

// Texts of one menu sharing a mnemonic, as "a: X / Y".
QStringList Clashes(const QStringList& texts) {
  std::map<QChar, QStringList> byLetter;
  for (const QString& t : texts)
    if (const QChar c = Mnemonic(t); !c.isNull()) byLetter[c] << t;
  QStringList out;
  for (const auto& [c, ts] : byLetter)
    if (ts.size() > 1) out << QString(c) + ": " + ts.join(" / ");
  return out;
}

class LanguageTest : public FixtureWindowFixture {
 protected:
  void TearDown() override {
    // The next test starts in English again.
    SetChosenLanguage(QString());
    static_cast<void>(ApplyLanguage("en"));
    FixtureWindowFixture::TearDown();
  }
  CMainFrame& StartIn(const char* code) {
    SetChosenLanguage(code);
    CMainFrame& f = Start({QString::fromStdString(fixture_)});
    QCoreApplication::processEvents();
    return f;
  }
  QMenu* Menu(const char* name) { return Frame().menuBar()->findChild<QMenu*>(name); }
};

TEST_F(LanguageTest, EachLanguageShowsItsMenusAndMessages) {
  for (const Expected& e : Languages()) {
    SCOPED_TRACE(e.code);
    StartIn(e.code);
    EXPECT_EQ(AppliedLanguage(), e.code);
    EXPECT_EQ(FirstEntries(Menu("menuFile"), 3), e.fileMenu);
    // The editor's captions are there from the start, in the language.
    EXPECT_EQ(static_cast<QGroupBox*>(Form().Control(ControlId::kTransponderGroup))->title(), TrUiText("Transponder"));
    EXPECT_FALSE(TrUiText("Transponder").isEmpty());
    host_.openAnswers.push_back(std::nullopt);
    View().OnFileOpen();
    ASSERT_FALSE(host_.messages.empty());
    EXPECT_EQ(QString::fromStdString(host_.messages.back().text), QString::fromUtf8(e.openCancelled));
    app_.reset();
  }
}

TEST_F(LanguageTest, SystemLanguageDecidesWithoutAChoice) {
  struct Case {
    QStringList ui;
    const char* shown;
  };
  for (const Case& c : {Case{{"de-AT", "en-US"}, "de"}, Case{{"pt-BR", "fr-CA"}, "fr"}, Case{{"ru_RU"}, "ru"},
                        Case{{"ar-EG"}, "ar"}, Case{{"ja-JP"}, "en"}, Case{{}, "en"}, Case{{"en-GB", "de"}, "en"}})
    EXPECT_EQ(ResolveLanguage(QString(), c.ui), c.shown) << c.ui.join(",").toStdString();
  // A choice in the profile wins over the system.
  EXPECT_EQ(ResolveLanguage("pl", {"de-DE"}), "pl");
  // The real system language (the environment's LANGUAGE list, read once
  // per process): this program again, started in Turkish and in Arabic.
  for (const char* lang : {"tr", "ar"}) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PELAGOR_TEST_SYSTEM_LANGUAGE", lang);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=LanguageTest.StartsInTheSystemLanguage"});
    ASSERT_TRUE(child.waitForFinished(120000)) << lang;
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_EQ(child.exitCode(), 0) << lang << "\n" << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << lang << "\n" << out.toStdString();
  }
}

// Run by the test above in a process of its own.
TEST_F(LanguageTest, StartsInTheSystemLanguage) {
  const QString system = qEnvironmentVariable("PELAGOR_TEST_SYSTEM_LANGUAGE");
  if (system.isEmpty()) GTEST_SKIP() << "run with PELAGOR_TEST_SYSTEM_LANGUAGE";
  SetChosenLanguage(QString());
  Start({QString::fromStdString(fixture_)});
  EXPECT_EQ(AppliedLanguage(), system);
  for (const Expected& e : Languages()) {
    if (system == e.code) {
      EXPECT_EQ(FirstEntries(Menu("menuFile"), 3), e.fileMenu);
    }
  }
}

TEST_F(LanguageTest, ViewMenuSwitchesAtOnceAndKeepsTheChoice) {
  StartIn("en");
  EXPECT_EQ(Menu("menuFile")->title(), "&File");
  QAction* german = Frame().findChild<QAction*>("actionLanguage_de");
  ASSERT_NE(german, nullptr);
  german->trigger();
  QCoreApplication::processEvents();
  QStringList titles;
  for (QAction* a : Frame().menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "&Verbindung", "&Hilfe"}));
  EXPECT_EQ(Frame().SaveAction()->statusTip(), "Das aktive Dokument speichern");
  // The view's own texts follow too: the channel total and the combos.
  EXPECT_TRUE(static_cast<QGroupBox*>(Form().Control(ControlId::kChannelsGroup))->title().startsWith("Insgesamt"));
  EXPECT_EQ(Form().Combo(ComboId::kSatFilter)->itemText(0), "Alle");
  EXPECT_EQ(Form().ChannelTable()->model()->headerData(2, Qt::Horizontal).toString(), "Sendername");
  EXPECT_TRUE(german->isChecked());
  EXPECT_EQ(ChosenLanguage(), "de");
  // "System default" goes back to the system's (English here) and forgets the choice.
  QAction* system = Frame().findChild<QAction*>("actionLanguage_system");
  ASSERT_NE(system, nullptr);
  system->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(Menu("menuFile")->title(), "&File");
  EXPECT_EQ(ChosenLanguage(), QString());
}

TEST_F(LanguageTest, EveryMenuHasOneEntryPerMnemonic) {
  for (const Expected& e : Languages()) {
    SCOPED_TRACE(e.code);
    StartIn(e.code);
    QStringList bar;
    for (QAction* a : Frame().menuBar()->actions()) bar << a->text();
    EXPECT_TRUE(Clashes(bar).isEmpty()) << "menu bar: " << Clashes(bar).join(" | ").toStdString();
    for (QMenu* m : Frame().findChildren<QMenu*>()) {
      EXPECT_TRUE(Clashes(MenuTexts(m)).isEmpty()) << Clashes(MenuTexts(m)).join(" | ").toStdString();
    }
    Form().SelectRows(ListId::kChannels, {0});
    std::unique_ptr<QMenu> chan = Form().BuildChannelMenu();
    ASSERT_NE(chan, nullptr);
    EXPECT_TRUE(Clashes(MenuTexts(chan.get())).isEmpty()) << Clashes(MenuTexts(chan.get())).join(" | ").toStdString();
    QStringList tp;
    for (int i = 0; i < kTpMenuItems; ++i) tp << TrUiText(TpMenuText(static_cast<TpMenuItem>(i)));
    EXPECT_TRUE(Clashes(tp).isEmpty()) << Clashes(tp).join(" | ").toStdString();
    chan.reset();  // before its parent, the window
    app_.reset();
  }
}

TEST_F(LanguageTest, ArabicIsWrittenRightToLeft) {
  StartIn("ar");
  EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(Frame().layoutDirection(), Qt::RightToLeft);
  // Mirrored: the transponder list, left in English, stands right of the channel list.
  const int tpX = Form().TpTable()->mapTo(&Frame(), QPoint(0, 0)).x();
  const int chanX = Form().ChannelTable()->mapTo(&Frame(), QPoint(0, 0)).x();
  EXPECT_GT(tpX, chanX);
  // Numbers stay digits that read left to right.
  EXPECT_TRUE(
      Form().ChannelTable()->model()->data(Form().ChannelTable()->model()->index(0, 1)).toString().at(0).isDigit());
  app_.reset();
  StartIn("de");
  EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
  EXPECT_LT(Form().TpTable()->mapTo(&Frame(), QPoint(0, 0)).x(),
            Form().ChannelTable()->mapTo(&Frame(), QPoint(0, 0)).x());
}

TEST_F(LanguageTest, UserGuideInGermanOthersFallBackToEnglish) {
  StartIn("de");
  Frame().OnHelpUserGuide();
  ASSERT_NE(Frame().HelpWindow(), nullptr);
  EXPECT_EQ(Frame().HelpWindow()->Browser()->source(), QUrl("qrc:/guide/index_de.html"));
  EXPECT_EQ(Frame().HelpWindow()->windowTitle(), "Pelagor-Benutzerhandbuch");
  EXPECT_TRUE(Frame().HelpWindow()->Browser()->toPlainText().contains("Senderliste"));
  // A switch of language turns the open guide's pages too; French has none of its own.
  Frame().findChild<QAction*>("actionLanguage_fr")->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(Frame().HelpWindow()->Browser()->source(), QUrl("qrc:/guide/index.html"));
  EXPECT_EQ(Frame().HelpWindow()->windowTitle(), "Guide de l'utilisateur de Pelagor");
}

// Every label, button and group title of w is at least as wide as it asks to
// be: nothing is cut. Returns the ones that are.
QStringList CutTexts(QWidget* w) {
  QStringList out;
  auto check = [&](QWidget* c, const QString& text, int need) {
    if (c->isVisible() && !text.isEmpty() && c->width() < need)
      out << QString("%1 \"%2\" %3<%4").arg(c->objectName(), text).arg(c->width()).arg(need);
  };
  for (QLabel* l : w->findChildren<QLabel*>())
    if (!l->wordWrap()) check(l, l->text(), l->sizeHint().width());
  for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
    // A push button's hint has a floor of its own; its text needs only the
    // text's width and the style's margins.
    if (qobject_cast<QPushButton*>(b) != nullptr) {
      const QString plain = QString(b->text()).remove('&');
      const QStyle* style = b->style();
      check(b, b->text(),
            b->fontMetrics().horizontalAdvance(plain) + style->pixelMetric(QStyle::PM_ButtonMargin) +
                2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth));
    } else {
      check(b, b->text(), b->sizeHint().width());
    }
  }
  for (QGroupBox* g : w->findChildren<QGroupBox*>()) check(g, g->title(), g->minimumSizeHint().width());
  return out;
}

template <class Dialog, class Model>
void CheckDialog(const char* what, Model& model) {
  SCOPED_TRACE(what);
  Dialog dlg(model);
  dlg.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(CutTexts(&dlg).isEmpty()) << CutTexts(&dlg).join(" | ").toStdString();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(dlg.frameGeometry().width(), screen.width());
  EXPECT_LE(dlg.frameGeometry().height(), screen.height());
}

TEST_F(LanguageTest, EveryDialogShowsItsLabelsWholeAt1024x768) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
  for (const Expected& e : Languages()) {
    SCOPED_TRACE(e.code);
    CMainFrame& frame = StartIn(e.code);
    EXPECT_TRUE(CutTexts(&frame).isEmpty()) << "main window: " << CutTexts(&frame).join(" | ").toStdString();
    ModelSelectDlg modelSelect;
    CheckDialog<CModelSelectDialog>("model", modelSelect);
    CAddChanDlg addChan;
    CheckDialog<CAddChanDialog>("add channel", addChan);
    CEditChanDlg editChan;
    CheckDialog<CEditChanDialog>("edit channel", editChan);
    CAddSatDlg addSat;
    CheckDialog<CAddSatDialog>("satellite", addSat);
    CAddTPDlg addTp;
    addTp.polarity = 0;
    addTp.modulation = 0;
    addTp.pilot = 0;
    CheckDialog<CAddTPDialog>("transponder", addTp);
    CAddCableTP cable;
    CheckDialog<CAddCableTPDialog>("cable TP", cable);
    CFavNameDlg fav;
    CheckDialog<CFavNameDialog>("favourite name", fav);
    CProviderSelectDlg provider;
    CheckDialog<CProviderSelectDialog>("provider", provider);
    CComPortDlg port;
    CheckDialog<CComPortDialog>("port", port);
    CSTBInfoDlg info;
    CheckDialog<CStbInfoDialog>("receiver information", info);
    CApplyOrderDlg apply;
    CheckDialog<CApplyOrderDialog>("apply order", apply);
    CImportChannelsDlg import;
    CheckDialog<CImportChannelsDialog>("import", import);
    const CReferenceReportDlg report = CReferenceReportDlg::ForImport(ImportReport{});
    CheckDialog<CReferenceReportDialog>("report", report);
    {
      CAboutDialog about;
      about.show();
      QCoreApplication::processEvents();
      EXPECT_TRUE(CutTexts(&about).isEmpty()) << "about: " << CutTexts(&about).join(" | ").toStdString();
    }
    {
      CTransferDialog transfer;
      transfer.show();
      QCoreApplication::processEvents();
      EXPECT_TRUE(CutTexts(&transfer).isEmpty()) << "transfer: " << CutTexts(&transfer).join(" | ").toStdString();
    }
    app_.reset();
  }
}

}  // namespace
}  // namespace pelagor::guitest
