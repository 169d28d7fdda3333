// The real main window on the offscreen platform: the Edit menu (Undo,
// Redo, Find, Move Up/Down) with its keys and toolbar buttons, the search
// field, the channel popup's move items, Export, the recent files and the
// window state kept in the profile.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include "app/CMainFrame.h"
#include "app/CQtModalHost.h"
#include "app/CVortanApp.h"
#include "app/CVortanForm.h"
#include "gui/GuiFixture.h"
#include "gui/MainWindowFixture.h"
#include "gui/ScriptedHost.h"
#include "view/CVortanView.h"

namespace pelagor::guitest {
namespace {

// Each test starts the real main window through Start, optionally with the fixture file, and
// drives it by keys sent to the frame's window, by triggering actions, or by menus built on
// demand. Dialogs never open: the scripted host_ hands out queued answers (openAnswers,
// saveAnswers, modelAnswers) to each request in turn and records shown messages. Names() and
// Rows() read back the channel table after every step. Recent files and window state persist
// through QSettings across app_.reset() and a second Start. The last test instead uses the real
// CQtModalHost, reaching its modal file dialog with a zero-delay timer.
class ExtrasTest : public FixtureWindowFixture {
 protected:
  // Counts the rows the table model shows now, so a find filter lowers it.
  int Rows() { return Form().ChannelTable()->model()->rowCount(); }
  QMenu* Menu(const char* name) { return Frame().menuBar()->findChild<QMenu*>(name); }
  // Keys go to the frame's window so shortcuts resolve as for a user; processEvents lets the
  // resulting updates land before the test reads them.
  void Key(int key, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
    QTest::keyClick(Frame().windowHandle(), Qt::Key(key), mods);
    QCoreApplication::processEvents();
  }
};

TEST_F(ExtrasTest, EditMenuUndoRedoWithKeysAndToolbar) {
  Start({QString::fromStdString(fixture_)});
  ASSERT_NE(Menu("menuEdit"), nullptr);
  EXPECT_EQ(MenuTexts(Menu("menuEdit")), (QStringList{"&Undo", "&Redo", "&Find...", "&Move Up", "Move Do&wn"}));
  EXPECT_EQ(Frame().UndoAction()->shortcut(), QKeySequence::fromString("Ctrl+Z"));
  EXPECT_EQ(Frame().RedoAction()->shortcuts(),
            (QList<QKeySequence>{QKeySequence::fromString("Ctrl+Y"), QKeySequence::fromString("Ctrl+Shift+Z")}));
  EXPECT_EQ(Frame().MoveUpAction()->shortcut(), QKeySequence::fromString("Ctrl+Up"));
  EXPECT_EQ(Frame().MoveDownAction()->shortcut(), QKeySequence::fromString("Ctrl+Down"));
  EXPECT_TRUE(Frame().MainToolBar()->actions().contains(Frame().UndoAction()));
  EXPECT_TRUE(Frame().MainToolBar()->actions().contains(Frame().RedoAction()));
  // Straight after a load there is nothing to undo or redo.
  EXPECT_FALSE(Frame().UndoAction()->isEnabled());
  EXPECT_FALSE(Frame().RedoAction()->isEnabled());

  const QStringList before = Names();
  ASSERT_GE(before.size(), 3);
  // Focus and a selected first row make Ctrl+Down act on channel 0, so names 0 and 1 swap.
  Form().ChannelTable()->setFocus();
  Form().ChannelTable()->selectRow(0);
  Key(Qt::Key_Down);  // Ctrl+Down: Move Down
  QStringList moved = before;
  moved.swapItemsAt(0, 1);
  EXPECT_EQ(Names(), moved);
  EXPECT_TRUE(Frame().windowTitle().contains(" *"));
  EXPECT_TRUE(Frame().UndoAction()->isEnabled());

  // Undoing the only change returns to the loaded state, so the modified mark leaves the title.
  Key(Qt::Key_Z);  // Undo
  EXPECT_EQ(Names(), before);
  EXPECT_FALSE(Frame().windowTitle().contains(" *")) << Frame().windowTitle().toStdString();
  EXPECT_FALSE(Frame().UndoAction()->isEnabled());
  EXPECT_TRUE(Frame().RedoAction()->isEnabled());
  Key(Qt::Key_Y);  // Redo
  EXPECT_EQ(Names(), moved);
  // The toolbar button and the menu item share this action, so triggering it stands for a click.
  Frame().UndoAction()->trigger();  // the toolbar button's action
  EXPECT_EQ(Names(), before);
  // Ctrl+Shift+Z is Redo's second shortcut.
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // the other Redo key
  EXPECT_EQ(Names(), moved);
}

TEST_F(ExtrasTest, FindFieldNarrowsTheListAndEscClearsIt) {
  Start({QString::fromStdString(fixture_)});
  const QStringList all = Names();
  const int rows = Rows();
  ASSERT_GT(rows, 1);
  // Ctrl+F moves the focus into the find field.
  Key(Qt::Key_F);
  QLineEdit* find = Form().FindField();
  EXPECT_TRUE(find->hasFocus());
  // The first name's first word, typed in capitals: case does not count.
  const QString word = all.front().section(' ', 0, 0).toUpper();
  QTest::keyClicks(find, word);
  EXPECT_EQ(find->text(), word);
  EXPECT_GE(Rows(), 1);
  EXPECT_LE(Rows(), rows);
  for (const QString& name : Names()) EXPECT_TRUE(name.contains(word, Qt::CaseInsensitive)) << name.toStdString();
  // Appending to the typed word gives a text that no shown name contains, so nothing is left.
  QTest::keyClicks(find, "zzqq");
  EXPECT_EQ(Rows(), 0);
  // Esc empties the field and brings back every channel in its former order.
  QTest::keyClick(find, Qt::Key_Escape);
  EXPECT_EQ(find->text(), "");
  EXPECT_EQ(Names(), all);
}

TEST_F(ExtrasTest, ChannelPopupMovesAndExportWritesTheShownList) {
  Start({QString::fromStdString(fixture_)});
  const QStringList before = Names();
  // Row 1 has a row above it, so Move Up is enabled.
  Form().ChannelTable()->selectRow(1);
  std::unique_ptr<QMenu> menu = Form().BuildChannelMenu();
  ASSERT_NE(menu, nullptr);
  auto* up = menu->findChild<QAction*>("chanMenuMoveUp");
  auto* down = menu->findChild<QAction*>("chanMenuMoveDown");
  ASSERT_NE(up, nullptr);
  ASSERT_NE(down, nullptr);
  EXPECT_EQ(up->text(), "&Move Up\tCtrl+Up");
  EXPECT_TRUE(up->isEnabled());
  up->trigger();
  QStringList moved = before;
  moved.swapItemsAt(0, 1);
  EXPECT_EQ(Names(), moved);
  menu = Form().BuildChannelMenu();  // row 0 now: nothing above it
  EXPECT_FALSE(menu->findChild<QAction*>("chanMenuMoveUp")->isEnabled());

  const std::string out = Path("list.csv");
  // Queued before the trigger, this path answers the export's save request.
  host_.saveAnswers.push_back(out);
  ASSERT_TRUE(MenuTexts(Menu("menuFile")).contains("&Export Channel List..."));
  QCoreApplication::processEvents();  // the command states follow the load
  EXPECT_TRUE(Frame().ExportAction()->isEnabled());
  Frame().ExportAction()->trigger();
  QFile f(QString::fromStdString(out));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray text = f.readAll();
  EXPECT_TRUE(text.startsWith("No.,Chan No.,Chan Name,"));
  // One CRLF per channel plus one for the header: five channels give six.
  EXPECT_EQ(text.count("\r\n"), before.size() + 1);
  // The file holds exactly the view's CSV text, byte for byte.
  EXPECT_EQ(QString::fromStdString(View().ChannelListCsv()).toUtf8(), text);
}

TEST_F(ExtrasTest, RecentFilesAndAVanishedOne) {
  Start();
  const std::string second = Path("second.bin");
  ASSERT_TRUE(WriteFixture(second, 2));
  // Each open puts its file first, so the second file ends on top.
  host_.openAnswers.push_back(fixture_);
  Frame().OpenAction()->trigger();
  host_.openAnswers.push_back(second);
  Frame().OpenAction()->trigger();
  const QString first = QString::fromStdString(fixture_);
  const QString secondPath = QString::fromStdString(second);
  EXPECT_EQ(CMainFrame::RecentFiles(), (QStringList{secondPath, first}));
  ASSERT_TRUE(Frame().RecentActions()[0]->isVisible());
  EXPECT_TRUE(Frame().RecentActions()[0]->text().startsWith("&1 "));
  // With two entries the third recent slot stays hidden.
  EXPECT_FALSE(Frame().RecentActions()[2]->isVisible());

  // A save puts its file on top; a list never holds more than four.
  for (const char* name : {"s1.bin", "s2.bin", "s3.bin"}) {
    // Each Save As takes one model answer and one save path from the host.
    host_.modelAnswers.push_back(0);
    host_.saveAnswers.push_back(Path(name));
    Frame().SaveAsAction()->trigger();
  }
  const QStringList files = CMainFrame::RecentFiles();
  // Five files were used (two opens, three saves); the oldest, the fixture, falls off, leaving s3,
  // s2, s1, second.
  ASSERT_EQ(files.size(), 4);
  EXPECT_EQ(files[0], QString::fromStdString(Path("s3.bin")));
  EXPECT_EQ(files[3], secondPath);

  // The vanished file is dropped with the open's message.
  ASSERT_TRUE(QFile::remove(secondPath));
  host_.messages.clear();
  // Slot 3 is the deleted second file.
  Frame().RecentActions()[3]->trigger();
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].text, "File Open Error !!!");
  EXPECT_EQ(CMainFrame::RecentFiles().size(), 3);
  EXPECT_FALSE(CMainFrame::RecentFiles().contains(secondPath));
  EXPECT_FALSE(Frame().RecentActions()[3]->isVisible());
  // One that is still there opens and goes to the top.
  Frame().RecentActions()[2]->trigger();
  EXPECT_EQ(CMainFrame::RecentFiles().front(), QString::fromStdString(Path("s1.bin")));
  EXPECT_EQ(View().File().path, Path("s1.bin"));
}

TEST_F(ExtrasTest, WindowStateAndColumnWidthsPersist) {
  Start({QString::fromStdString(fixture_)});
  Frame().resize(1300, 820);
  Form().ChannelTable()->horizontalHeader()->resizeSection(kColName, 233);
  Frame().close();
  // Destroying the application after the close makes the window state and column widths get
  // stored.
  app_.reset();
  EXPECT_FALSE(QSettings().value("Settings/ChannelColumns").toByteArray().isEmpty());
  EXPECT_FALSE(QSettings().value("Settings/WindowState").toByteArray().isEmpty());
  Start();
  EXPECT_EQ(Form().ChannelTable()->horizontalHeader()->sectionSize(kColName), 233);
  EXPECT_EQ(Frame().size(), QSize(1300, 820));
  // Only the file opened in the first Start is in the recent list.
  EXPECT_EQ(CMainFrame::RecentFiles(), QStringList{QString::fromStdString(fixture_)});
}

TEST(QtModalHostFolder, FileDialogsStartInTheLastFolderAndRememberTheNewOne) {
  QTemporaryDir first;
  QTemporaryDir second;
  // Seeds the folder the dialog should open in.
  QSettings().setValue("Settings/LastFolder", first.path());
  CQtModalHost host(nullptr);
  QString opened;
  // AskSaveFile blocks in the dialog's own loop, so this timer runs inside it and reads and
  // accepts the active modal dialog.
  QTimer::singleShot(0, [&] {
    auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    opened = dlg->directory().absolutePath();
    dlg->selectFile(second.filePath("list.csv"));
    QMetaObject::invokeMethod(dlg, "accept");
  });
  const std::optional<std::string> chosen = host.AskSaveFile(CVortanView::ExportFileRequest());
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(opened, QDir(first.path()).absolutePath());
  EXPECT_EQ(QString::fromStdString(*chosen), second.filePath("list.csv"));
  // The folder of the chosen file replaces the stored one.
  EXPECT_EQ(QSettings().value("Settings/LastFolder").toString(), QDir(second.path()).absolutePath());
}

}  // namespace
}  // namespace pelagor::guitest
