// The real main window on the offscreen platform: menus, toolbar, status
// bar, About box, the form's controls driving the lists, and the file
// commands with their dialogs answered through the modal host.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QWindow>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QFile>
#include <QFileInfo>
#include <fstream>
#include <memory>

#include "app/CAboutDialog.h"
#include "app/CMainFrame.h"
#include "app/CModelSelectDialog.h"
#include "app/CQtModalHost.h"
#include "app/CVortanApp.h"
#include "app/CVortanForm.h"
#include "gui/GuiFixture.h"
#include "gui/MainWindowFixture.h"
#include "gui/ScriptedHost.h"
#include "view/CVortanView.h"

namespace pelagor::guitest {
namespace {

// Collects every item text in index order, so a whole combo can be compared with one list; an
// empty combo gives an empty list.
QStringList ComboTexts(const QComboBox* c) {
  QStringList out;
  for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
  return out;
}

// Settings are kept from test to test here, as from run to run.
class MainWindowTest : public FixtureWindowFixture {
 protected:
  MainWindowTest() : FixtureWindowFixture(false) {}
  // Counts rows in the table's model, so the result is what the view currently shows after its
  // filters, not the number of channels in the file.
  int ChannelRows() { return Form().ChannelTable()->model()->rowCount(); }
  int TpRows() { return Form().TpTable()->model()->rowCount(); }
  QComboBox* Combo(ComboId id) { return Form().Combo(id); }
  // ASSERT in a void helper returns only from the helper, so a missing or disabled control fails
  // the test here instead of the click being silently ignored.
  void Click(ControlId id) {
    auto* w = Form().Control(id);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isEnabled());
    // A real press and release six pixels in from the left edge at mid-height, so the widget
    // reacts as it would to the mouse rather than to a programmatic toggle.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
  }
  // Picks a combo line as the user does (activation, not a programmatic change).
  void Choose(ComboId id, int index) {
    // Only an index below count() is checked; a negative index reaches setCurrentIndex unchecked.
    QComboBox* c = Combo(id);
    ASSERT_LT(index, c->count());
    // setCurrentIndex emits only currentIndexChanged, so activated is emitted by hand below, as a
    // user's pick emits both.
    c->setCurrentIndex(index);
    emit c->activated(index);
  }
  // Only for controls that are QGroupBox; for any other control qobject_cast yields null.
  QString Caption(ControlId id) { return qobject_cast<QGroupBox*>(Form().Control(id))->title(); }
};

TEST_F(MainWindowTest, MenusShortcutsToolbarAndStatusBar) {
  // Settings persist between the tests of this class, so the recent list is removed first for the
  // File menu to match the fixed list below.
  QSettings().remove("Recent File List");  // no recent files in the File menu
  CMainFrame& f = Start();
  const QList<QAction*> top = f.menuBar()->actions();
  // Exactly five top-level menus, in bar order.
  ASSERT_EQ(top.size(), 5);
  EXPECT_EQ(top[0]->text(), "&File");
  EXPECT_EQ(top[1]->text(), "&Edit");
  EXPECT_EQ(top[2]->text(), "&View");
  EXPECT_EQ(top[3]->text(), "&Link");
  EXPECT_EQ(top[4]->text(), "&Help");
  EXPECT_EQ(MenuTexts(top[0]->menu()),
            (QStringList{"&New", "&Open...", "&Save", "Save &As...", "&Export Channel List...", "Export P&DF...",
                         "Apply Order from &Reference List...", "&Import Channels...", "&Print...", "Print Pre&view...",
                         "E&xit"}));
  // The order matters below: the Status Bar toggle is taken as entry 1 of this menu and the
  // Toolbar toggle as entry 0.
  EXPECT_EQ(MenuTexts(top[2]->menu()), (QStringList{"&Toolbar", "&Status Bar", "&Language"}));
  EXPECT_EQ(MenuTexts(top[4]->menu()), (QStringList{"&User Guide", "&About Pelagor..."}));
  EXPECT_EQ(f.NewAction()->shortcut(), QKeySequence("Ctrl+N"));
  EXPECT_EQ(f.OpenAction()->shortcut(), QKeySequence("Ctrl+O"));
  EXPECT_EQ(f.SaveAction()->shortcut(), QKeySequence("Ctrl+S"));

  // Toolbar: Open, Save, Save As, Undo, Redo, the link and transfer commands,
  // About, with their tips.
  const QList<QAction*> tools = f.MainToolBar()->actions();
  // Seventeen entries: three file actions, a separator at 3, Undo and Redo, a separator at 6,
  // eight link and transfer commands at 7 to 14 (only the first is checked), a separator at 15 and
  // About at 16.
  ASSERT_EQ(tools.size(), 17);
  EXPECT_EQ(tools[0], f.OpenAction());
  EXPECT_EQ(tools[1], f.SaveAction());
  EXPECT_EQ(tools[2], f.SaveAsAction());
  EXPECT_TRUE(tools[3]->isSeparator());
  EXPECT_EQ(tools[4], f.UndoAction());
  EXPECT_EQ(tools[5], f.RedoAction());
  EXPECT_TRUE(tools[6]->isSeparator());
  EXPECT_EQ(tools[7], f.CommandAction(kIdLinkConnect));
  EXPECT_TRUE(tools[15]->isSeparator());
  EXPECT_EQ(tools[16], f.AboutAction());
  struct Tip {
    QAction* action;
    const char* status;
    const char* tool;
  };
  for (const Tip& t : {Tip{f.OpenAction(), "Open an existing document", "Open"},
                       Tip{f.SaveAction(), "Save the active document", "Save"},
                       Tip{f.SaveAsAction(), "Save the active document with a new name", "Save As"}}) {
    EXPECT_EQ(t.action->statusTip(), t.status);
    EXPECT_EQ(t.action->toolTip(), t.tool);
  }

  // Status bar: the idle text comes back after a status tip, and the indicators.
  EXPECT_EQ(f.statusBar()->currentMessage(), CMainFrame::kIdleMessage);
  // After a tip is shown and cleared, the frame must put the idle text back; the literal below
  // also pins the text of kIdleMessage.
  f.statusBar()->showMessage("Open an existing document");
  f.statusBar()->clearMessage();
  EXPECT_EQ(f.statusBar()->currentMessage(), "For Help, press F1");
  QStringList indicators;
  for (QLabel* l : f.statusBar()->findChildren<QLabel*>())
    if (l->objectName().startsWith("indicator")) indicators << l->text();
  // The three indicators are expected in this order as findChildren returns them.
  EXPECT_EQ(indicators, (QStringList{"CAP", "NUM", "SCRL"}));
  // The offscreen platform does not tell the lock states, so they are not
  // shown (a key press does not make them guess).
  QTest::keyClick(f.windowHandle(), Qt::Key_CapsLock);
  // Every indicator label must stay hidden even after the Caps Lock press.
  for (QLabel* l : f.statusBar()->findChildren<QLabel*>()) {
    if (l->objectName().startsWith("indicator")) {
      EXPECT_FALSE(l->isVisible()) << l->text().toStdString();
    }
  }

  // The toggles hide and show the bars.
  QAction* statusToggle = top[2]->menu()->actions()[1];
  // Two triggers in a row hide and then show the status bar again.
  statusToggle->trigger();
  EXPECT_FALSE(f.statusBar()->isVisible());
  statusToggle->trigger();
  EXPECT_TRUE(f.statusBar()->isVisible());
  // The toolbar is left hidden; nothing later in this test uses it.
  top[2]->menu()->actions()[0]->trigger();
  EXPECT_FALSE(f.MainToolBar()->isVisible());

  // The window is resizable and starts with no file.
  EXPECT_NE(f.minimumSize(), f.maximumSize());
  // A start with no path opens nothing and shows no message.
  EXPECT_EQ(Title(), "Pelagor - No File");
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(MainWindowTest, AboutBox) {
  // Built on its own, with no Start, so the box needs no main window.
  CAboutDialog about;
  EXPECT_EQ(about.windowTitle(), "About Corvane");
  QStringList lines;
  for (QLabel* l : about.findChildren<QLabel*>())
    if (!l->text().isEmpty()) lines << l->text();
  // Compared exactly, the trailing space included.
  EXPECT_TRUE(lines.contains("Kelvane "));
  EXPECT_TRUE(lines.contains("Corvane Version 5.00"));
  auto* models = about.findChild<QGroupBox*>("supportedModels");
  ASSERT_NE(models, nullptr);
  EXPECT_EQ(models->title(), "Supported Models");
  QStringList modelLines;
  for (QLabel* l : models->findChildren<QLabel*>()) modelLines << l->text();
  EXPECT_EQ(modelLines, (QStringList{"LINUX : VR39.20HD/V39.20HD/VM39.20HD", "LINUX : VR39.40HD/V39.40HD/VM39.40HD"}));
  // The box has exactly one push button.
  EXPECT_EQ(about.findChildren<QPushButton*>().size(), 1);
}

TEST_F(MainWindowTest, CommandLineFileIsOpened) {
  Start({QString::fromStdString(fixture_)});
  EXPECT_TRUE(host_.messages.empty());
  // The title is the model code in brackets followed by the file's path, which ends with the
  // fixture's name.
  EXPECT_TRUE(Title().startsWith("[V3920HD] ")) << Title().toStdString();
  EXPECT_TRUE(Title().endsWith("fixture.bin")) << Title().toStdString();
  EXPECT_EQ(ChannelRows(), FixtureCounts::kTv);
  EXPECT_EQ(Caption(ControlId::kChannelsGroup), QString("Total %1 channels").arg(FixtureCounts::kTv));
  // First channel sits on the first satellite: its three TPs are listed.
  EXPECT_EQ(TpRows(), FixtureCounts::kAstraTps);
  // Satellite combo in location order: 13.0E, 19.2E, then 0.8W.
  const QStringList sats = ComboTexts(Combo(ComboId::kSatellite));
  ASSERT_EQ(sats.size(), FixtureCounts::kSatellites);
  EXPECT_TRUE(sats[0].contains("[13.0E] HOTBIRD")) << sats[0].toStdString();
  EXPECT_TRUE(sats[1].contains("[19.2E] ASTRA 1")) << sats[1].toStdString();
  EXPECT_TRUE(sats[2].contains("[0.8W] THOR")) << sats[2].toStdString();
  EXPECT_EQ(Combo(ComboId::kSatellite)->currentIndex(), 1);
  // Cells come from the view.
  QAbstractItemModel* m = Form().ChannelTable()->model();
  EXPECT_EQ(m->index(0, kColNo).data().toString(), "1");
  EXPECT_EQ(m->index(0, kColName).data().toString(), "Alpha One");
  EXPECT_EQ(m->index(0, kColSatellite).data().toString(), "ASTRA 1");
  EXPECT_EQ(m->index(0, kColFreq).data().toString(), "11362");
  EXPECT_EQ(m->index(1, kColCas).data().toString(), "O");
}

TEST_F(MainWindowTest, ColumnHeadingsWidthsAndListBehaviour) {
  Start({QString::fromStdString(fixture_)});
  struct Col {
    const char* heading;
    int width;
  };
  const Col expected[] = {{"No.", 50},  {"Chan No.", 50},  {"Chan Name", 160}, {"Satellite", 100}, {"Freq.", 60},
                          {"Pol.", 40}, {"CAS", 40},       {"V_PID", 48},      {"A_PID", 48},      {"P_PID", 48},
                          {"SID", 48},  {"Favorite", 100}, {"Lock", 40},       {"Provider", 100}};
  QTableView* t = Form().ChannelTable();
  // Fourteen channel columns; the loop below indexes expected by the same count.
  ASSERT_EQ(t->model()->columnCount(), 14);
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(t->model()->headerData(i, Qt::Horizontal).toString(), expected[i].heading) << i;
    // The list's widths are the least a column gets; the font may need more.
    EXPECT_GE(t->horizontalHeader()->sectionSize(i), expected[i].width) << i;
  }
  const Col tpExpected[] = {{"No", 44}, {"Freq", 60}, {"SR", 60}, {"Pol", 40}, {"Mod", 52}, {"FEC", 48}, {"Pilot", 48}};
  QTableView* tp = Form().TpTable();
  ASSERT_EQ(tp->model()->columnCount(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(tp->model()->headerData(i, Qt::Horizontal).toString(), tpExpected[i].heading) << i;
    EXPECT_GE(tp->horizontalHeader()->sectionSize(i), tpExpected[i].width) << i;
  }
  for (QTableView* list : {t, tp}) {
    EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(list->showGrid());
  }
  // Widths survive a rebuild of the rows.
  const int nameWidth = t->horizontalHeader()->sectionSize(kColName);
  // Switching to Radio rebuilds the rows (one model reset, as the rebuild test shows); the Name
  // column must keep its width.
  Click(ControlId::kRadio);
  EXPECT_EQ(t->horizontalHeader()->sectionSize(kColName), nameWidth);

  // The selection the view sets is what it reads back.
  Click(ControlId::kTv);
  // A non-contiguous selection; the current index moves to the first selected row, row 1.
  Form().SelectRows(ListId::kChannels, {1, 2, 5});
  EXPECT_EQ(Form().SelectedRows(ListId::kChannels), (std::vector<int>{1, 2, 5}));
  EXPECT_EQ(t->currentIndex().row(), 1);
  // An empty list clears the selection.
  Form().SelectRows(ListId::kChannels, {});
  EXPECT_TRUE(Form().SelectedRows(ListId::kChannels).empty());
}

TEST_F(MainWindowTest, FilterControlsChangeTheRows) {
  Start({QString::fromStdString(fixture_)});
  EXPECT_EQ(ComboTexts(Combo(ComboId::kCas)), (QStringList{"All", "FTA", "CAS"}));
  EXPECT_EQ(ComboTexts(Combo(ComboId::kSatFilter)), (QStringList{"All", "Current"}));
  EXPECT_EQ(ComboTexts(Combo(ComboId::kTpFilter)), (QStringList{"All", "Current"}));
  // Nine favourite entries, with "All" first.
  EXPECT_EQ(Combo(ComboId::kFavorite)->count(), 9);
  EXPECT_EQ(Combo(ComboId::kFavorite)->itemText(0), "All");

  struct Step {
    const char* what;
    std::function<void()> act;
    int rows;
  };
  // Steps run in order and each counts rows against the state the earlier ones left. With CAS back
  // to All, "SAT current" shows four; HOTBIRD and THOR are counted while the satellite filter is
  // still Current; FTA is kTv minus kCas.
  const std::vector<Step> steps = {
      {"Radio", [&] { Click(ControlId::kRadio); }, FixtureCounts::kRadio},
      {"TV", [&] { Click(ControlId::kTv); }, FixtureCounts::kTv},
      {"CAS FTA", [&] { Choose(ComboId::kCas, 1); }, FixtureCounts::kTv - FixtureCounts::kCas},
      {"CAS only", [&] { Choose(ComboId::kCas, 2); }, FixtureCounts::kCas},
      {"CAS all", [&] { Choose(ComboId::kCas, 0); }, FixtureCounts::kTv},
      // Current satellite ASTRA 1: four TV channels.
      {"SAT current", [&] { Choose(ComboId::kSatFilter, 1); }, 4},
      // HOTBIRD (line 1 in location order): two.
      {"satellite HOTBIRD", [&] { Choose(ComboId::kSatellite, 0); }, 2},
      {"satellite THOR", [&] { Choose(ComboId::kSatellite, 2); }, 1},
      {"SAT all", [&] { Choose(ComboId::kSatFilter, 0); }, FixtureCounts::kTv},
      // Favourite list 1 is empty in the fixture.
      {"favourite 1", [&] { Choose(ComboId::kFavorite, 1); }, 0},
      {"favourite all", [&] { Choose(ComboId::kFavorite, 0); }, FixtureCounts::kTv},
  };
  for (const Step& s : steps) {
    // Each step must change the rows and the caption with the same count, e.g. favourite 1 gives 0
    // rows and "Total 0 channels".
    s.act();
    EXPECT_EQ(ChannelRows(), s.rows) << s.what;
    EXPECT_EQ(Caption(ControlId::kChannelsGroup), QString("Total %1 channels").arg(s.rows)) << s.what;
  }
  // Choosing THOR left its single TP in the TP list.
  EXPECT_EQ(TpRows(), 1);
}

TEST_F(MainWindowTest, DeliveryTypeAndTunerButtons) {
  Start({QString::fromStdString(fixture_)});
  // Only for controls that are buttons; the cast yields null for any other.
  auto checked = [&](ControlId id) { return qobject_cast<QAbstractButton*>(Form().Control(id))->isChecked(); };
  EXPECT_TRUE(checked(ControlId::kTuner1DvbS));
  EXPECT_TRUE(checked(ControlId::kTuner2DvbS));
  EXPECT_TRUE(checked(ControlId::kTuner1));
  EXPECT_FALSE(checked(ControlId::kTuner2));
  EXPECT_TRUE(checked(ControlId::kTv));
  EXPECT_TRUE(checked(ControlId::kLocation));

  struct Step {
    ControlId button;
    const char* tpCaption;
    int tpRows;
    bool satelliteEnabled;
  };
  // Each delivery type for tuner 1 changes the TP group's caption and rows; only DVB-S enables the
  // satellite combo and its Add button. DVB-C lists no rows; the list ends on DVB-S, which lists
  // ASTRA's TPs again since the first channel is still on it.
  const Step steps[] = {
      {ControlId::kTuner1DvbT, "Channel", kDvbTPlanRows, false},
      {ControlId::kTuner1DvbC, "Frequency", 0, false},
      {ControlId::kTuner1DvbS, "Transponder", FixtureCounts::kAstraTps, true},
  };
  for (const Step& s : steps) {
    Click(s.button);
    EXPECT_TRUE(checked(s.button));
    EXPECT_EQ(Caption(ControlId::kTransponderGroup), s.tpCaption);
    EXPECT_EQ(TpRows(), s.tpRows) << s.tpCaption;
    EXPECT_EQ(Form().Control(ControlId::kSatelliteCombo)->isEnabled(), s.satelliteEnabled) << s.tpCaption;
    EXPECT_EQ(Form().Control(ControlId::kSatAdd)->isEnabled(), s.satelliteEnabled) << s.tpCaption;
  }
  // DVB-T shows one satellite line and the terrestrial plan.
  Click(ControlId::kTuner1DvbT);
  // DVB-T replaces the satellites with a single line.
  EXPECT_EQ(ComboTexts(Combo(ComboId::kSatellite)), QStringList{"DVB-T"});
  // Column 2 of the plan's first row holds this frequency text.
  EXPECT_EQ(Form().TpTable()->model()->index(0, 2).data().toString(), "177500");
  // Back on DVB-S, so both tuners have equal types for the tuner buttons below.
  Click(ControlId::kTuner1DvbS);

  // Equal types: Tuner2 adds tuner 2 to the shown set; Tuner1 then removes tuner 1.
  Click(ControlId::kTuner2);
  EXPECT_TRUE(checked(ControlId::kTuner1));
  EXPECT_TRUE(checked(ControlId::kTuner2));
  Click(ControlId::kTuner1);
  EXPECT_FALSE(checked(ControlId::kTuner1));
  EXPECT_TRUE(checked(ControlId::kTuner2));
  // With only Tuner2 checked the view's selection state reads 2.
  EXPECT_EQ(Form().View().State().tunerSelection, 2);
}

TEST_F(MainWindowTest, OpenSaveAsAnotherModelAndReopen) {
  CMainFrame& f = Start();
  // Each file dialog takes the next answer from this queue instead of showing.
  host_.openAnswers.push_back(fixture_);
  f.OpenAction()->trigger();
  EXPECT_TRUE(Title().startsWith("[V3920HD] "));
  EXPECT_EQ(ChannelRows(), FixtureCounts::kTv);

  // Save As V55.06HD (radio position 1); the dialog opened on V39.20HD (3).
  const std::string out = Path("converted.bin");
  // Answers for the two dialogs Save As opens: the model, then the file path.
  host_.modelAnswers.push_back(1);
  host_.saveAnswers.push_back(out);
  f.SaveAsAction()->trigger();
  // The host records each preselection it was given; exactly one model dialog ran.
  ASSERT_EQ(host_.modelPreselections, std::vector<int>{3});
  EXPECT_TRUE(Title().startsWith("[V5506HD] ")) << Title().toStdString();
  EXPECT_TRUE(Title().endsWith("converted.bin")) << Title().toStdString();
  EXPECT_TRUE(std::ifstream(out).good());

  // Cancelling the file dialog after choosing another model keeps the model.
  host_.modelAnswers.push_back(0);
  host_.saveAnswers.push_back(std::nullopt);
  f.SaveAsAction()->trigger();
  EXPECT_EQ(host_.modelPreselections.back(), 1);
  EXPECT_TRUE(Title().startsWith("[V5506HD] "));

  // A fresh window reads the converted file back as that model.
  app_.reset();
  // After the reset a fresh window starts with no file; the converted file comes in through Open.
  Start();
  host_.openAnswers.push_back(out);
  app_->MainFrame()->OpenAction()->trigger();
  EXPECT_TRUE(Title().startsWith("[V5506HD] ")) << Title().toStdString();
  EXPECT_TRUE(Title().endsWith("converted.bin"));
  EXPECT_EQ(ChannelRows(), FixtureCounts::kTv);
  EXPECT_TRUE(host_.messages.empty());

  // New forgets the file but keeps the data.
  app_->MainFrame()->NewAction()->trigger();
  // The trailing asterisk marks unsaved data under a new, unnamed list.
  EXPECT_EQ(Title(), "Pelagor - New Channel List *");
  EXPECT_EQ(ChannelRows(), FixtureCounts::kTv);
}

TEST_F(MainWindowTest, BadFilesShowTheirMessageAndLeaveTheWindowUsable) {
  // A hundred identical bytes, which the editor must reject as a channel file.
  const std::string garbage = Path("garbage.bin");
  {
    std::ofstream g(garbage, std::ios::binary);
    g << std::string(100, '\x5a');
  }
  struct Case {
    std::string path;
    const char* message;
  };
  // Two failures: content it cannot read and a path that does not exist.
  for (const Case& c : {Case{garbage, "Invalid File Format !"}, Case{Path("missing.bin"), "File Open Error !!!"}}) {
    // host_ outlives each Start in this loop, so its messages are cleared before each case.
    host_.messages.clear();
    Start({QString::fromStdString(c.path)});
    // Exactly one message per failed start, with the stop icon, and the window is left with no
    // file and no rows.
    ASSERT_EQ(host_.messages.size(), 1u) << c.message;
    EXPECT_EQ(host_.messages[0].text, c.message);
    EXPECT_EQ(host_.messages[0].icon, MessageIcon::kStop);
    EXPECT_EQ(Title(), "Pelagor - No File");
    EXPECT_EQ(ChannelRows(), 0);
    // Still usable: a good file opens through the menu.
    host_.openAnswers.push_back(fixture_);
    app_->MainFrame()->OpenAction()->trigger();
    EXPECT_EQ(ChannelRows(), FixtureCounts::kTv) << c.message;
    // The successful Open adds no message; the count is still one.
    EXPECT_EQ(host_.messages.size(), 1u);
  }
  // A cancelled Open says so and changes nothing.
  host_.openAnswers.push_back(std::nullopt);
  app_->MainFrame()->OpenAction()->trigger();
  // A cancelled Open adds a second message while the rows stay as they were.
  ASSERT_EQ(host_.messages.size(), 2u);
  EXPECT_EQ(host_.messages[1].text, "File Open Failed !");
  EXPECT_EQ(ChannelRows(), FixtureCounts::kTv);
}

TEST_F(MainWindowTest, LeavingWithoutChangesAsksNothing) {
  CMainFrame& f = Start({QString::fromStdString(fixture_)});
  // An unmodified document closes at once and the leave question is never asked.
  EXPECT_TRUE(f.close());
  EXPECT_EQ(host_.leaveQuestions, 0);
}

TEST_F(MainWindowTest, LeavingWithUnsavedChangesAsksFirst) {
  struct Case {
    const char* what;
    SaveChangesAnswer answer;
    bool closes;
    bool written;
  };
  // Per answer: Cancel keeps the window and writes nothing; Discard closes without writing; Save
  // closes and writes.
  const Case cases[] = {
      {"cancel", SaveChangesAnswer::kCancel, false, false},
      {"discard", SaveChangesAnswer::kDiscard, true, false},
      {"save", SaveChangesAnswer::kSave, true, true},
  };
  for (const Case& c : cases) {
    const std::string path = Path("edited.bin");
    // A fresh host per case, so the question count below starts at zero.
    host_ = Shared{};
    CMainFrame& f = Start({QString::fromStdString(fixture_)});
    // Point the workspace at the scratch file, then edit: what every channel edit ends with.
    host_.modelAnswers.push_back(3);
    host_.saveAnswers.push_back(path);
    f.SaveAsAction()->trigger();
    // Emptied, so a write on leaving shows.
    QFile::resize(QString::fromStdString(path), 0);
    Form().View().MarkModified();
    ASSERT_TRUE(Title().endsWith(" *")) << c.what;

    host_.leaveAnswers.push_back(c.answer);
    // close() returns whether the window went, e.g. false for Cancel, which also leaves it
    // visible.
    EXPECT_EQ(f.close(), c.closes) << c.what;
    EXPECT_EQ(host_.leaveQuestions, 1) << c.what;
    EXPECT_EQ(f.isVisible(), !c.closes) << c.what;
    // For Save the file has content and the document is no longer modified; for Discard and Cancel
    // the file stays empty and the document stays modified.
    EXPECT_EQ(QFileInfo(QString::fromStdString(path)).size() > 0, c.written) << c.what;
    EXPECT_EQ(Form().View().Modified(), !c.written) << c.what;
  }
}

TEST_F(MainWindowTest, SaveOnLeavingWithoutAFileRunsSaveAsAndItsCancelKeepsTheWindow) {
  CMainFrame& f = Start({QString::fromStdString(fixture_)});
  // New drops the file name, so Save on leaving has nowhere to write and runs Save As.
  f.NewAction()->trigger();
  Form().View().MarkModified();
  host_.leaveAnswers.push_back(SaveChangesAnswer::kSave);
  // Cancelling the model dialog ends Save As, so the close is refused.
  host_.modelAnswers.push_back(std::nullopt);  // Cancel in "Select Model ..."
  EXPECT_FALSE(f.close());
  EXPECT_TRUE(f.isVisible());
  // Second try: the model and a file are chosen, the write succeeds, the window goes.
  const std::string out = Path("saved-on-exit.bin");
  host_.leaveAnswers.push_back(SaveChangesAnswer::kSave);
  // Second round: model 4 and a path, so Save As writes and the close goes through.
  host_.modelAnswers.push_back(4);
  host_.saveAnswers.push_back(out);
  EXPECT_TRUE(f.close());
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(out)));
  // One leave question per close attempt.
  EXPECT_EQ(host_.leaveQuestions, 2);
}

TEST_F(MainWindowTest, RebuildIsOneResetAndRefreshOneChange) {
  Start({QString::fromStdString(fixture_)});
  QAbstractItemModel* m = Form().ChannelTable()->model();
  // Spies count only signals emitted after they are made.
  QSignalSpy resets(m, &QAbstractItemModel::modelReset);
  QSignalSpy inserts(m, &QAbstractItemModel::rowsInserted);
  QSignalSpy changes(m, &QAbstractItemModel::dataChanged);
  // Switching the list to Radio is one model reset, with no row insertions and no data changes.
  Click(ControlId::kRadio);
  EXPECT_EQ(resets.count(), 1);
  EXPECT_EQ(inserts.count(), 0);
  EXPECT_EQ(changes.count(), 0);
  // A refresh keeps the rows and emits one dataChanged covering them all.
  Form().View().FillChannelList(ChannelFill::Refresh());
  EXPECT_EQ(resets.count(), 1);
  ASSERT_EQ(changes.count(), 1);
  // dataChanged carries the top-left and bottom-right indexes as its first two arguments; the
  // range runs from row 0 to kRadio minus 1 and up to the last column.
  const auto tl = changes[0][0].value<QModelIndex>();
  const auto br = changes[0][1].value<QModelIndex>();
  EXPECT_EQ(tl.row(), 0);
  EXPECT_EQ(br.row(), FixtureCounts::kRadio - 1);
  EXPECT_EQ(br.column(), kChannelColumns - 1);
}

TEST_F(MainWindowTest, ScreenshotOptionWritesThePngOfTheWindow) {
  const QString png = QString::fromStdString(Path("shot.png"));
  QProcess p;
  // The built program in a process of its own, writing the window to the PNG before it exits.
  p.start(PELAGOR_BINARY, {"--screenshot", png, QString::fromStdString(fixture_)});
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  QImage image(png);
  ASSERT_FALSE(image.isNull());
  // The same window, built here, has the same size.
  CMainFrame& f = Start({QString::fromStdString(fixture_)});
  // A window built here with the same file must have the image's size.
  EXPECT_EQ(image.size(), f.size());

  // A command line it does not understand is an error, not a window.
  QProcess bad;
  bad.start(PELAGOR_BINARY, {"--no-such-option"});
  ASSERT_TRUE(bad.waitForFinished(30000));
  // An unknown option ends the program with exit code 2.
  EXPECT_EQ(bad.exitCode(), 2);
}

TEST(ModelSelectDialogTest, RadiosPreselectionAndChoice) {
  ModelSelectDlg model;
  // Model 3 maps to radio position 5, VM39.20HD, the only radio checked below.
  model.position = ModelSelectDlg::PreselectionFor(3);  // VM39.20HD
  CModelSelectDialog dlg(model);
  EXPECT_EQ(dlg.windowTitle(), "Select Model ...");
  auto* group = dlg.findChild<QGroupBox*>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->title(), "Model Name");
  const QList<QRadioButton*> radios = group->findChildren<QRadioButton*>();
  ASSERT_EQ(radios.size(), 6);
  const char* labels[] = {"V44.06HD", "V55.06HD", "V66.06HD", "V39.20HD", "VR39.20HD", "VM39.20HD"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(radios[i]->text(), labels[i]);
    // Radio 2 is the only disabled one.
    EXPECT_EQ(radios[i]->isEnabled(), i != 2) << i;
    EXPECT_EQ(radios[i]->isChecked(), i == 5) << i;
  }
  auto* next = dlg.findChild<QPushButton*>("nextButton");
  auto* cancel = dlg.findChild<QPushButton*>("cancelButton");
  ASSERT_NE(next, nullptr);
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(next->text(), "Next >>");
  EXPECT_EQ(cancel->text(), "Cancel");

  dlg.show();
  // Clicking radio 1 then Next accepts the dialog and writes position 1 back into the model.
  QTest::mouseClick(radios[1], Qt::LeftButton, {}, QPoint(4, radios[1]->height() / 2));
  QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(model.position, 1);

  // Cancel leaves the model's position alone.
  ModelSelectDlg other;
  other.position = 0;
  CModelSelectDialog dlg2(other);
  dlg2.show();
  // Radio 4 is picked, but Cancel must leave the position at 0.
  QTest::mouseClick(dlg2.findChildren<QRadioButton*>()[4], Qt::LeftButton, {}, QPoint(4, 8));
  QTest::mouseClick(dlg2.findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
  EXPECT_EQ(dlg2.result(), QDialog::Rejected);
  EXPECT_EQ(other.position, 0);
}

TEST(QtModalHostTest, FileFiltersBecomeQtNameFilters) {
  EXPECT_EQ(CQtModalHost::QtNameFilters(CVortanView::OpenFileRequest().filter),
            "Download image(*.bin);;Channel template(*.csv);;Main Only(*.rom);;All files(*)");
  EXPECT_EQ(CQtModalHost::QtNameFilters(CVortanView::SaveFileRequest().filter), "Binary Data(*.bin);;All Files (*)");
  // A filter string splits at '|' into name and patterns; patterns split at ';' and are joined
  // with spaces in brackets after the name, so "Text|*.txt;*.log|" becomes "Text (*.txt *.log)".
  EXPECT_EQ(CQtModalHost::QtNameFilters("Text|*.txt;*.log|"), "Text (*.txt *.log)");
}

}  // namespace
}  // namespace pelagor::guitest
