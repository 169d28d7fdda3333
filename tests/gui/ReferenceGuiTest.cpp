// The reference-list commands in the real main window on the offscreen
// platform, through the real Qt dialogs: the File menu items, the saved
// order back after a sort by name, the option boxes and the unmatched
// choice, the report's copy buttons, the import list's filters and checks,
// and Undo of each as one step.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/CMainFrame.h"
#include "app/CReferenceDialogs.h"
#include "app/CVortanApp.h"
#include "app/CVortanForm.h"
#include "db/ImageChecker.h"
#include "files/DownloadImage.h"
#include "samples/SampleWorkspaces.h"
#include "samples/WorkspaceBuilder.h"
#include "gui/ScriptedHost.h"
#include "db/DbOps.h"
#include "view/CVortanView.h"
#include "view/ReferenceList.h"

namespace pelagor::guitest {
namespace {

// What the test does inside each real dialog before it is closed.
struct DialogScript {
  // Each hook runs inside its own kind of dialog after it is shown. An empty hook leaves the
  // dialog as it opened, and Drive then presses OK on it.
  std::function<void(CApplyOrderDialog&)> options;
  std::function<void(CImportChannelsDialog&)> import;
  std::function<void(CReferenceReportDialog&)> report;
  // Counts the report dialogs opened, so a test can check that one command brought up exactly one
  // report.
  int reports = 0;
};

// Waits until the dialog is exposed on the offscreen platform, so the key and mouse clicks that
// follow reach its widgets.
void Show(QDialog& dlg) {
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
}

// The scripted host of the other GUI tests, with the reference dialogs
// shown for real: the test acts on their widgets and presses their buttons.
class ReferenceHost : public ScriptedHost {
 public:
  ReferenceHost(Shared& s, DialogScript& script) : ScriptedHost(s), script_(script) {}
  // Picks the dialog by the variant's alternative: the apply-order options, then the import list,
  // and anything else as the report. Each dialog is built on the stack from the model the frame
  // passed in.
  DialogAnswer RunReferenceDialog(ReferenceDialogModel model) override {
    if (auto* const* m = std::get_if<CApplyOrderDlg*>(&model)) {
      CApplyOrderDialog dlg(**m);
      return Drive(dlg, script_.options);
    }
    if (auto* const* m = std::get_if<CImportChannelsDlg*>(&model)) {
      CImportChannelsDialog dlg(**m);
      return Drive(dlg, script_.import);
    }
    auto* const* m = std::get_if<CReferenceReportDlg*>(&model);
    CReferenceReportDialog dlg(**m);
    // Counted before Drive runs, so the count reflects that the report opened even if its hook
    // fails part way.
    ++script_.reports;
    return Drive(dlg, script_.report);
  }

 private:
  // Drive shows the dialog and runs the hook. If the hook left the dialog open, Drive presses its
  // "okButton". Only an Accepted result maps to kOk; any other result is kCancel.
  template <class D>
  DialogAnswer Drive(D& dlg, const std::function<void(D&)>& act) {
    Show(dlg);
    if (act) act(dlg);
    // The template keyword is needed because findChild is called on a dependent type D.
    if (dlg.isVisible()) QTest::mouseClick(dlg.template findChild<QPushButton*>("okButton"), Qt::LeftButton);
    return dlg.result() == QDialog::Accepted ? DialogAnswer::kOk : DialogAnswer::kCancel;
  }
  DialogScript& script_;
};

class ReferenceGuiTest : public testing::Test {
 protected:
  // Clears QSettings so every test starts with no stored settings. It then writes the demo
  // workspace that each test opens; WriteDownloadImage must return 1 here.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QSettings().clear();
    demo_ = Path("demo.bin");
    ASSERT_EQ(WriteDownloadImage(DemoWorkspace(), demo_), 1);
  }
  std::string Path(const char* name) const { return dir_.filePath(name).toStdString(); }
  // Installs a factory so each modal host the app makes is a ReferenceHost holding host_ and
  // script_ by reference. The script hooks and openAnswers therefore must be set before an action
  // is triggered, since the host reads them when a dialog runs.
  CMainFrame& Start(const std::string& file) {
    app_ = std::make_unique<CVortanApp>();
    app_->SetModalHostFactory([this] { return std::make_unique<ReferenceHost>(host_, script_); });
    EXPECT_TRUE(app_->Start({"pelagor", QString::fromStdString(file)}));
    QCoreApplication::processEvents();  // the command states follow the title, queued
    return *app_->MainFrame();
  }
  CMainFrame& Frame() { return *app_->MainFrame(); }
  CVortanView& View() { return Frame().Form()->View(); }
  QAction* Action(const char* name) { return Frame().findChild<QAction*>(name); }
  // Names in the window's channel table, row by row.
  QStringList Rows() {
    // Reads the name column from the table's model row by row, so the list follows the order the
    // window shows.
    QAbstractItemModel* m = Frame().Form()->ChannelTable()->model();
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r) out << m->data(m->index(r, kColName)).toString();
    return out;
  }

  QTemporaryDir dir_;
  std::string demo_;
  Shared host_;
  DialogScript script_;
  // Declared last so it is destroyed first, before the host_ and script_ that its factory's hosts
  // refer to.
  std::unique_ptr<CVortanApp> app_;
};

TEST_F(ReferenceGuiTest, SavedOrderComesBackInTheWindow) {
  Start(demo_);
  QMenu* file = Frame().menuBar()->findChild<QMenu*>("menuFile");
  ASSERT_NE(file, nullptr);
  ASSERT_NE(Action("actionApplyOrder"), nullptr);
  EXPECT_TRUE(file->actions().contains(Action("actionApplyOrder")));
  EXPECT_TRUE(file->actions().contains(Action("actionImportChannels")));
  EXPECT_EQ(Action("actionApplyOrder")->text(), "Apply Order from &Reference List...");
  EXPECT_EQ(Action("actionImportChannels")->text(), "&Import Channels...");
  EXPECT_TRUE(Action("actionApplyOrder")->isEnabled());

  // The file order and the image are taken before the sort. They are the state the reference must
  // bring back.
  const QStringList saved = Rows();
  const DbImage original = View().Image();
  ASSERT_GE(saved.size(), 3);
  View().OnSortChannels(ChanMenuItem::kSortByName);
  ASSERT_NE(Rows(), saved) << "the demo is not in name order already";

  // The open prompt is answered with the demo file itself, so every channel matches the reference.
  // That is why both report sections are empty and the first copy button is disabled.
  host_.openAnswers.push_back(demo_);
  bool optionsSeen = false;
  script_.options = [&](CApplyOrderDialog& dlg) {
    optionsSeen = true;
    EXPECT_EQ(dlg.windowTitle(), "Apply Order from Reference List");
    for (const char* box : {"orderCheck", "numbersCheck", "favouritesCheck", "locksCheck", "namesCheck"})
      EXPECT_TRUE(dlg.findChild<QCheckBox*>(box)->isChecked()) << box;
    EXPECT_TRUE(dlg.findChild<QRadioButton*>("keepRadio")->isChecked());
  };
  script_.report = [](CReferenceReportDialog& dlg) {
    EXPECT_EQ(dlg.findChild<QListWidget*>("sectionList0")->count(), 0);
    EXPECT_EQ(dlg.findChild<QListWidget*>("sectionList1")->count(), 0);
    EXPECT_FALSE(dlg.findChild<QPushButton*>("copyButton0")->isEnabled());
  };
  Action("actionApplyOrder")->trigger();
  EXPECT_TRUE(optionsSeen);
  EXPECT_EQ(script_.reports, 1);
  // Applying the file's own order restores both the rows and the whole image, yet the title gains
  // " *" because the sorted list was changed back.
  EXPECT_EQ(Rows(), saved);
  EXPECT_TRUE(View().Image() == original);
  EXPECT_TRUE(Frame().windowTitle().contains(" *"));
  // A single Undo leaves the name-sorted order again, so the apply was recorded as one step.
  Frame().UndoAction()->trigger();
  EXPECT_NE(Rows(), saved) << "one undo step goes back to the sorted list";
}

TEST_F(ReferenceGuiTest, OptionBoxesUnmatchedDeleteAndCopiedReport) {
  // The reference: the demo without its first channel, saved by the window.
  Workspace ref = DemoWorkspace();
  // Order(0) gives the channel in the first list position. Deleting it leaves that channel as the
  // one unmatched against the reference.
  const uint16_t first = ref.image->Order(0);
  static_cast<void>(DbOps(*ref.image).DeleteChan(first));
  const std::string refPath = Path("ref.bin");
  ASSERT_EQ(WriteDownloadImage(ref, refPath), 1);
  Start(demo_);
  const int before = View().Image().ChanCount();
  // Takes a snapshot of the number in every one of the kMaxChans slots, used slot by slot at the
  // end.
  const std::vector<uint16_t> numbers = [&] {
    std::vector<uint16_t> out;
    for (int c = 0; c < kMaxChans; ++c) out.push_back(View().Image().ChanNumber(c));
    return out;
  }();

  host_.openAnswers.push_back(refPath);
  // Space toggles the focused box, so numbersCheck turns off and deleteRadio replaces the default
  // keepRadio choice.
  script_.options = [](CApplyOrderDialog& dlg) {
    // The keys a user presses on a focused box.
    QTest::keyClick(dlg.findChild<QCheckBox*>("numbersCheck"), Qt::Key_Space);
    QTest::keyClick(dlg.findChild<QRadioButton*>("deleteRadio"), Qt::Key_Space);
    EXPECT_FALSE(dlg.findChild<QRadioButton*>("keepRadio")->isChecked());
    EXPECT_FALSE(dlg.findChild<QCheckBox*>("numbersCheck")->isChecked());
  };
  QString copied;
  script_.report = [&](CReferenceReportDialog& dlg) {
    // Section 1 lists the single unmatched channel. Its copy button puts that section's text on
    // the clipboard.
    auto* list = dlg.findChild<QListWidget*>("sectionList1");
    ASSERT_EQ(list->count(), 1);
    QTest::mouseClick(dlg.findChild<QPushButton*>("copyButton1"), Qt::LeftButton);
    copied = QApplication::clipboard()->text();
  };
  Action("actionApplyOrder")->trigger();
  EXPECT_EQ(View().Image().ChanCount(), before - 1) << "the unmatched channel is deleted";
  EXPECT_FALSE(View().Image().ChanInUse(first));
  // An empty string from CheckImage is what the test accepts as a consistent image.
  EXPECT_EQ(CheckImage(View().Image()), "");
  EXPECT_TRUE(copied.startsWith(QString::fromStdString(ListFromWorkspace(DemoWorkspace()).channels[0].name)))
      << copied.toStdString();
  // With numbersCheck off, every channel still in use keeps the number it had before the apply.
  for (int c = 0; c < kMaxChans; ++c)
    if (View().Image().ChanInUse(c)) {
      EXPECT_EQ(View().Image().ChanNumber(c), numbers[size_t(c)]) << "numbers off";
    }
}

TEST_F(ReferenceGuiTest, ImportListFiltersChecksAndUndo) {
  // Builds one satellite with one transponder holding two TV channels and one radio channel.
  WorkspaceBuilder b(1, false);
  const int sat = b.AddSatellite("FAR AWAY", 1000);
  const int tp = b.AddTp(sat, 12000, 27500, 2, 0);
  for (const char* name : {"Alpha TV", "Beta TV", "Alpha Radio"}) {
    ChannelFields f;
    f.name = name;
    f.type = std::string(name).find("Radio") != std::string::npos ? 1 : 0;
    // The SID comes from the first two characters. "Alpha TV" and "Alpha Radio" give 900+65+108 =
    // 1073, and "Beta TV" gives 900+66+101 = 1067.
    f.sid = uint16_t(900 + name[0] + name[1]);
    // The radio channel gets kNoPid as its video PID.
    f.videoPid = f.type == 0 ? 300 : kNoPid;
    f.audioPid = 301;
    ASSERT_GE(b.AddChannel(tp, f), 0);
  }
  const std::string other = Path("other.bin");
  ASSERT_EQ(WriteDownloadImage(b.Get(), other), 1);
  Start(demo_);
  const DbImage before = View().Image();
  host_.openAnswers.push_back(other);
  // The rows appear in the order added: Alpha TV, Beta TV, Alpha Radio. The "alpha" filter hides
  // Beta TV and the TV type hides Alpha Radio. Check-all then checks only the one visible row,
  // giving "1 of 3". After the filters are cleared, ticking Beta TV's box makes it 2 of 3.
  script_.import = [](CImportChannelsDialog& dlg) {
    auto* table = dlg.findChild<QTableWidget*>("candidateTable");
    ASSERT_EQ(table->rowCount(), 3);
    QTest::keyClicks(dlg.findChild<QLineEdit*>("nameFilter"), "alpha");
    EXPECT_TRUE(table->isRowHidden(1));
    dlg.findChild<QComboBox*>("typeFilter")->setCurrentIndex(1);  // TV
    EXPECT_TRUE(table->isRowHidden(2));
    QTest::mouseClick(dlg.findChild<QPushButton*>("checkAllButton"), Qt::LeftButton);
    EXPECT_EQ(dlg.findChild<QLabel*>("checkedCount")->text(), "1 of 3 checked");
    dlg.findChild<QComboBox*>("typeFilter")->setCurrentIndex(0);
    dlg.findChild<QLineEdit*>("nameFilter")->clear();
    table->item(1, 0)->setCheckState(Qt::Checked);  // Beta TV by its box
    EXPECT_EQ(dlg.findChild<QLabel*>("checkedCount")->text(), "2 of 3 checked");
  };
  script_.report = [](CReferenceReportDialog& dlg) { EXPECT_EQ(dlg.windowTitle(), "Import Channels"); };
  Action("actionImportChannels")->trigger();
  EXPECT_EQ(script_.reports, 1);
  // Only the two checked TV channels are added.
  EXPECT_EQ(View().Image().ChanCount(), before.ChanCount() + 2);
  EXPECT_EQ(CheckImage(View().Image()), "");
  // One Undo returns the image exactly to its state before the import.
  Frame().UndoAction()->trigger();
  EXPECT_TRUE(View().Image() == before);
}

}  // namespace
}  // namespace pelagor::guitest
