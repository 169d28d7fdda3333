/*
 * Builds the main window around a CVortanForm. Every command calls into the form's CVortanView and
 * then UpdateCommandStates, which enables the actions by the view's IsCommandEnabled rules and
 * syncs the recovery copy kept by CRecoveryKeeper. The recent files, window geometry and column
 * widths are kept in QSettings. An application-wide event filter refreshes the command states
 * after mouse and key releases, and the lock indicators after a lock key. A language change
 * retranslates the widget tree, the form and the help window.
 */
#include "app/CMainFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QTimer>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QActionGroup>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <QToolBar>

#include "app/AppIcon.h"
#include "app/CAboutDialog.h"
#include "app/CDragDropListCtrl.h"
#include "app/CRecoveryKeeper.h"
#include "app/CHelpWindow.h"
#include "app/ChannelListPrint.h"
#include "app/Language.h"
#include "app/TrTexts.h"
#include "app/CVortanForm.h"
#include "view/CVortanView.h"
#include "view/CommandIds.h"
#include "view/WindowTitle.h"

namespace pelagor {
namespace {

// The texts are English sources marked where they stand; they are shown in
// the user's language and follow a change of it.
QAction* MakeAction(QObject* owner, const char* text, const char* statusTip, const char* toolTip, const char* name) {
  auto* a = new QAction(owner);
  a->setObjectName(name);
  // The owner's class name is the translation context, which matches the pelagor::CMainFrame
  // context the marked strings use.
  SetTrTexts(a, owner->metaObject()->className(), text, statusTip, toolTip);
  return a;
}

QMenu* AddMenu(QMenuBar* bar, QObject* owner, const char* title, const char* name) {
  auto* m = new QMenu(bar);
  m->setObjectName(name);
  SetTrText(m, owner->metaObject()->className(), title);
  bar->addMenu(m);
  return m;
}

// The link and transfer commands: menu text, status-bar prompt, tooltip.
struct LinkCommand {
  int id;
  const char* text;
  // May be nullptr; Receiver Information has no status-bar prompt.
  const char* prompt;
  const char* tip;
  const char* name;
};

// The table's order is the order of the Link menu and of the toolbar group, and both put a
// separator before kIdDownloadFile.
constexpr LinkCommand kLinkCommands[] = {
    {kIdLinkConnect, QT_TRANSLATE_NOOP("pelagor::CMainFrame", "&Connect..."),
     QT_TRANSLATE_NOOP("pelagor::CMainFrame", "Setup Serial Connection"),
     QT_TRANSLATE_NOOP("pelagor::CMainFrame", "Connect..."), "actionConnect"},
    {kIdLinkDisconnect, QT_TRANSLATE_NOOP("pelagor::CMainFrame", "&Disconnect"),
     QT_TRANSLATE_NOOP("pelagor::CMainFrame", "Close Serial Connection"),
     QT_TRANSLATE_NOOP("pelagor::CMainFrame", "Disconnect"), "actionDisconnect"},
    {kIdReceiverInfo, QT_TRANSLATE_NOOP("pelagor::CMainFrame", "Receiver &Information..."), nullptr,
     QT_TRANSLATE_NOOP("pelagor::CMainFrame", "Receiver Information"), "actionReceiverInfo"},
    {kIdDownloadFile, QT_TRANSLATE_NOOP("pelagor::CMainFrame", "Download &File..."),
     QT_TRANSLATE_NOOP("pelagor::CMainFrame", "Download s/w or data from file to STB"),
     QT_TRANSLATE_NOOP("pelagor::CMainFrame", "Download file"), "actionDownloadFile"},
    {kIdUploadFile, QT_TRANSLATE_NOOP("pelagor::CMainFrame", "&Upload File"),
     QT_TRANSLATE_NOOP("pelagor::CMainFrame", "Upload data from STB to file"),
     QT_TRANSLATE_NOOP("pelagor::CMainFrame", "Upload file"), "actionUploadFile"},
    {kIdDownloadWorkspace, QT_TRANSLATE_NOOP("pelagor::CMainFrame", "Download &Workspace"),
     QT_TRANSLATE_NOOP("pelagor::CMainFrame", "Download channel data of current workspace to STB"),
     QT_TRANSLATE_NOOP("pelagor::CMainFrame", "Download Workspace"), "actionDownloadWorkspace"},
    {kIdUploadToWorkspace, QT_TRANSLATE_NOOP("pelagor::CMainFrame", "Upload to Wor&kspace"),
     QT_TRANSLATE_NOOP("pelagor::CMainFrame", "Upload STB channel data to current workspace"),
     QT_TRANSLATE_NOOP("pelagor::CMainFrame", "Upload to Workspace"), "actionUploadToWorkspace"},
};

// A document or a channel list with an arrow: down to the receiver, up to the PC.
QIcon TransferIcon(const QStyle* style, QStyle::StandardPixmap base, bool down) {
  // The style's 16x16 icon is the background; a style without one gives a transparent square, so
  // the arrow is still drawn.
  QPixmap pm = style->standardIcon(base).pixmap(16, 16);
  if (pm.isNull()) {
    pm = QPixmap(16, 16);
    pm.fill(Qt::transparent);
  }
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor colour = down ? QColor(0x1f, 0x7a, 0x1f) : QColor(0x1f, 0x4f, 0xa8);
  QPolygonF arrow;
  if (down)
    arrow << QPointF(8, 15.5) << QPointF(15.5, 9) << QPointF(12, 9) << QPointF(12, 5) << QPointF(4, 5) << QPointF(4, 9)
          << QPointF(0.5, 9);
  else
    arrow << QPointF(8, 4.5) << QPointF(15.5, 11) << QPointF(12, 11) << QPointF(12, 15) << QPointF(4, 15)
          << QPointF(4, 11) << QPointF(0.5, 11);
  // A point (x,y) lands at (4+0.78x, 3+0.78y); the down arrow's tip (8,15.5), for example, lands
  // near (10.2,15.1), over the lower right of the base icon.
  p.translate(4, 3);
  p.scale(0.78, 0.78);
  p.setPen(QPen(Qt::white, 1.5));
  p.setBrush(colour);
  p.drawPolygon(arrow);
  return QIcon(pm);
}

// Connect and Disconnect prefer the desktop theme's icons and fall back to style icons. The four
// transfers share two base icons and differ only in the arrow's direction. An id not listed here
// gets an empty icon.
QIcon LinkIcon(const QStyle* style, int id) {
  switch (id) {
    case kIdLinkConnect: return QIcon::fromTheme("network-connect", style->standardIcon(QStyle::SP_DriveNetIcon));
    case kIdLinkDisconnect: return QIcon::fromTheme("network-disconnect", style->standardIcon(QStyle::SP_BrowserStop));
    case kIdReceiverInfo: return style->standardIcon(QStyle::SP_FileDialogInfoView);
    case kIdDownloadFile: return TransferIcon(style, QStyle::SP_FileIcon, true);
    case kIdUploadFile: return TransferIcon(style, QStyle::SP_FileIcon, false);
    case kIdDownloadWorkspace: return TransferIcon(style, QStyle::SP_FileDialogDetailedView, true);
    case kIdUploadToWorkspace: return TransferIcon(style, QStyle::SP_FileDialogDetailedView, false);
    default: return {};
  }
}

QLabel* MakeIndicator(QWidget* parent, const char* text) {
  auto* l = new QLabel(parent);
  // The object name uses the untranslated text, as in indicatorCAP, so it stays the same in every
  // language.
  l->setObjectName(QString("indicator") + text);
  SetTrText(l, CMainFrame::staticMetaObject.className(), text);
  l->setAlignment(Qt::AlignCenter);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // All three indicators share one minimum width: the English SCRL plus 12 pixels.
  l->setMinimumWidth(l->fontMetrics().horizontalAdvance("SCRL") + 12);
  // Greyed out while the lock is off.
  l->setEnabled(false);
  return l;
}

}  // namespace

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent) {
  setObjectName("mainFrame");
  setWindowIcon(MakeAppIcon());
  // The editor retitles the window after every load, save and edit.
  setWindowTitle(QString::fromStdString(MakeWindowTitle(TitleState{})));
  form_ = new CVortanForm(this);
  setCentralWidget(form_);
  // The keeper must exist before UpdateCommandStates runs, since that method calls
  // recovery_->Sync.
  recovery_ = new CRecoveryKeeper(form_->View(), CRecoveryKeeper::DefaultFolder(), this);
  // The order matters: the menus and the toolbar use the actions, and CreateStatusBar builds View
  // and inserts it before the Link menu made by CreateMenus.
  CreateActions();
  CreateEditActions();
  CreatePrintAndHelpActions();
  CreateLinkActions();
  CreateMenus();
  CreateToolBar();
  CreateStatusBar();
  // Geometry is restored after the toolbar exists, because restoreState finds toolbars by their
  // object names.
  RestoreGeometry();
  // The filter sees events for every object in the application, and the destructor removes it.
  qApp->installEventFilter(this);
  form_->InitialUpdate();
  // Column widths the user dragged last time; after InitialUpdate, which
  // sets the defaults.
  const QByteArray columns = QSettings().value("Settings/ChannelColumns").toByteArray();
  if (!columns.isEmpty()) form_->ChannelTable()->horizontalHeader()->restoreState(columns);
  // Undo and Redo follow each edit: the title changes with most of them.
  connect(form_, &CVortanForm::TitleChanged, this, &CMainFrame::UpdateCommandStates, Qt::QueuedConnection);
  UpdateRecentMenu();
  // The recent entries and the enabled states are set once here, before any menu opens.
  UpdateCommandStates();
}

CMainFrame::~CMainFrame() { qApp->removeEventFilter(this); }

void CMainFrame::CreateActions() {
  new_ = MakeAction(this, QT_TR_NOOP("&New"), QT_TR_NOOP("Create a new document"), QT_TR_NOOP("New"), "actionNew");
  new_->setShortcut(QKeySequence::New);
  open_ = MakeAction(this, QT_TR_NOOP("&Open..."), QT_TR_NOOP("Open an existing document"), QT_TR_NOOP("Open"),
                     "actionOpen");
  open_->setShortcut(QKeySequence::Open);
  open_->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  save_ =
      MakeAction(this, QT_TR_NOOP("&Save"), QT_TR_NOOP("Save the active document"), QT_TR_NOOP("Save"), "actionSave");
  save_->setShortcut(QKeySequence::Save);
  save_->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  saveAs_ = MakeAction(this, QT_TR_NOOP("Save &As..."), QT_TR_NOOP("Save the active document with a new name"),
                       QT_TR_NOOP("Save As"), "actionSaveAs");
  saveAs_->setIcon(style()->standardIcon(QStyle::SP_DriveFDIcon));
  // New never adds an entry to the recent list.
  connect(new_, &QAction::triggered, this, [this] {
    form_->View().OnFileNew();
    UpdateCommandStates();
  });
  connect(open_, &QAction::triggered, this, [this] { RunFileCommand(&CVortanView::OnFileOpen, false); });
  connect(save_, &QAction::triggered, this, [this] { RunFileCommand(&CVortanView::OnFileSave, true); });
  connect(saveAs_, &QAction::triggered, this, [this] { RunFileCommand(&CVortanView::OnFileSaveAs, true); });
  export_ = MakeAction(this, QT_TR_NOOP("&Export Channel List..."),
                       QT_TR_NOOP("Write the channel list as shown to a CSV file"), QT_TR_NOOP("Export Channel List"),
                       "actionExport");
  connect(export_, &QAction::triggered, this, [this] { form_->View().OnFileExport(); });
  applyOrder_ = MakeAction(this, QT_TR_NOOP("Apply Order from &Reference List..."),
                           QT_TR_NOOP("Take the order, numbers, favourites, locks and names of another channel list"),
                           QT_TR_NOOP("Apply Order from Reference List"), "actionApplyOrder");
  connect(applyOrder_, &QAction::triggered, this, [this] {
    form_->View().OnApplyOrderFromReference();
    UpdateCommandStates();
  });
  importChannels_ = MakeAction(this, QT_TR_NOOP("&Import Channels..."),
                               QT_TR_NOOP("Add channels of another channel list to this one"),
                               QT_TR_NOOP("Import Channels"), "actionImportChannels");
  connect(importChannels_, &QAction::triggered, this, [this] {
    form_->View().OnImportChannels();
    UpdateCommandStates();
  });
  // Four hidden slots, which UpdateRecentMenu shows and labels as entries are used; RecentFiles
  // and SetRecentFiles use the same count of four.
  for (int i = 0; i < 4; ++i) {
    QAction* a = new QAction(this);
    a->setObjectName(QString("actionRecentFile%1").arg(i + 1));
    a->setVisible(false);
    // The path is read from the action's data when it fires, so it always matches the entry shown.
    connect(a, &QAction::triggered, this, [this, a] { OpenRecentFile(a->data().toString()); });
    recentActions_.push_back(a);
  }
  exit_ = MakeAction(this, QT_TR_NOOP("E&xit"), QT_TR_NOOP("Quit the application; prompts to save documents"),
                     QT_TR_NOOP("Exit"), "actionExit");
  // Exit closes the window, so the save prompt in closeEvent applies to it too.
  connect(exit_, &QAction::triggered, this, &QWidget::close);
  about_ = MakeAction(this, QT_TR_NOOP("&About Pelagor..."),
                      QT_TR_NOOP("Display program information, version number and copyright"), QT_TR_NOOP("About"),
                      "actionAbout");
  about_->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
  connect(about_, &QAction::triggered, this, &CMainFrame::OnAppAbout);
}

void CMainFrame::CreateEditActions() {
  undo_ = MakeAction(this, QT_TR_NOOP("&Undo"), QT_TR_NOOP("Undo the last change"), QT_TR_NOOP("Undo"), "actionUndo");
  undo_->setShortcut(QKeySequence::Undo);
  undo_->setIcon(QIcon::fromTheme("edit-undo", style()->standardIcon(QStyle::SP_ArrowBack)));
  redo_ = MakeAction(this, QT_TR_NOOP("&Redo"), QT_TR_NOOP("Redo the change undone last"), QT_TR_NOOP("Redo"),
                     "actionRedo");
  redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  redo_->setIcon(QIcon::fromTheme("edit-redo", style()->standardIcon(QStyle::SP_ArrowForward)));
  find_ =
      MakeAction(this, QT_TR_NOOP("&Find..."), QT_TR_NOOP("Find channels by name"), QT_TR_NOOP("Find"), "actionFind");
  find_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  moveUp_ = MakeAction(this, QT_TR_NOOP("&Move Up"), QT_TR_NOOP("Move the selected channels one row up"),
                       QT_TR_NOOP("Move Up"), "actionMoveUp");
  moveUp_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up));
  moveDown_ = MakeAction(this, QT_TR_NOOP("Move Do&wn"), QT_TR_NOOP("Move the selected channels one row down"),
                         QT_TR_NOOP("Move Down"), "actionMoveDown");
  moveDown_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down));
  // run wraps a CVortanView member function into a slot that calls it on the current view and then
  // refreshes the action states.
  auto run = [this](void (CVortanView::*command)()) {
    return [this, command] {
      (form_->View().*command)();
      UpdateCommandStates();
    };
  };
  connect(undo_, &QAction::triggered, this, run(&CVortanView::OnEditUndo));
  connect(redo_, &QAction::triggered, this, run(&CVortanView::OnEditRedo));
  connect(moveUp_, &QAction::triggered, this, run(&CVortanView::OnMoveUp));
  connect(moveDown_, &QAction::triggered, this, run(&CVortanView::OnMoveDown));
  // Find only moves focus to the form's search, so the command states are not refreshed.
  connect(find_, &QAction::triggered, form_, &CVortanForm::FocusFind);
}

void CMainFrame::CreatePrintAndHelpActions() {
  print_ = MakeAction(this, QT_TR_NOOP("&Print..."), QT_TR_NOOP("Print the channel list as shown"), QT_TR_NOOP("Print"),
                      "actionPrint");
  print_->setShortcut(QKeySequence::Print);
  printPreview_ =
      MakeAction(this, QT_TR_NOOP("Print Pre&view..."), QT_TR_NOOP("Show the printed pages of the channel list"),
                 QT_TR_NOOP("Print Preview"), "actionPrintPreview");
  exportPdf_ =
      MakeAction(this, QT_TR_NOOP("Export P&DF..."), QT_TR_NOOP("Write the channel list as printed to a PDF file"),
                 QT_TR_NOOP("Export PDF"), "actionExportPdf");
  connect(print_, &QAction::triggered, this, [this] { PrintChannelList(*form_, this); });
  connect(printPreview_, &QAction::triggered, this, [this] { PreviewChannelList(*form_, this); });
  connect(exportPdf_, &QAction::triggered, this, [this] { ExportChannelListPdf(*form_); });
  userGuide_ = MakeAction(this, QT_TR_NOOP("&User Guide"), QT_TR_NOOP("Open the user guide"), QT_TR_NOOP("User Guide"),
                          "actionUserGuide");
  userGuide_->setShortcut(QKeySequence(Qt::Key_F1));
  // With ApplicationShortcut, F1 also works while the help window or another window of the program
  // has the focus.
  userGuide_->setShortcutContext(Qt::ApplicationShortcut);
  userGuide_->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
  connect(userGuide_, &QAction::triggered, this, &CMainFrame::OnHelpUserGuide);
  // The status bar reads the lock keys again after every lock key and now
  // and then for changes made while another window had the keyboard.
  lockReader_ = &ReadLockKeys;
  auto* lockPoll = new QTimer(this);
  connect(lockPoll, &QTimer::timeout, this, &CMainFrame::UpdateLockIndicators);
  lockPoll->start(kLockPollMs);
}

void CMainFrame::OnHelpUserGuide() {
  // The help window is created on first use and then kept as a child of this window.
  if (helpWindow_ == nullptr) helpWindow_ = new CHelpWindow(this);
  helpWindow_->ShowGuide();
}

// The path is taken before the command runs. For example, with B loaded, opening A notes A, while
// a cancelled or failed open leaves the path B and notes nothing.
void CMainFrame::RunFileCommand(void (CVortanView::*command)(), bool save) {
  CVortanView& view = form_->View();
  const std::string before = view.File().path;
  (view.*command)();
  // A save always puts its file on top; an open only when it took one over.
  if (view.File().fileOpen && (save || view.File().path != before)) {
    NoteRecentFile(QString::fromStdString(view.File().path));
  }
  UpdateCommandStates();
}

QStringList CMainFrame::RecentFiles() {
  QSettings profile;
  QStringList files;
  // Reads File1 to File4 under Recent File List and skips empty values, so at most four paths come
  // back in order.
  for (int i = 1; i <= 4; ++i) {
    const QString f = profile.value(QString("Recent File List/File%1").arg(i)).toString();
    if (!f.isEmpty()) files << f;
  }
  return files;
}

void CMainFrame::SetRecentFiles(const QStringList& files) {
  QSettings profile;
  // The whole group is removed first, so a shorter list leaves no old keys behind; only the first
  // four paths are written.
  profile.remove("Recent File List");
  for (int i = 0; i < files.size() && i < 4; ++i) {
    profile.setValue(QString("Recent File List/File%1").arg(i + 1), files[i]);
  }
  UpdateRecentMenu();
}

void CMainFrame::NoteRecentFile(const QString& path) {
  // Stored as an absolute path, so one file reached by different relative paths gives one entry;
  // it moves to the top and a fifth entry drops off.
  const QString full = QFileInfo(path).absoluteFilePath();
  QStringList files = RecentFiles();
  files.removeAll(full);
  files.prepend(full);
  SetRecentFiles(files.mid(0, 4));
}

void CMainFrame::OpenRecentFile(const QString& path) {
  CVortanView& view = form_->View();
  // If the user cancels the prompt to save changes, nothing is opened.
  if (!view.SaveModified()) return;
  if (view.OpenFile(path.toStdString())) {
    NoteRecentFile(path);
  } else if (!QFileInfo::exists(path)) {
    // The open has said "File Open Error !!!"; the file is gone for good.
    QStringList files = RecentFiles();
    files.removeAll(path);
    SetRecentFiles(files);
  }
  UpdateCommandStates();
}

void CMainFrame::UpdateRecentMenu() {
  const QStringList files = RecentFiles();
  for (int i = 0; i < int(recentActions_.size()); ++i) {
    QAction* a = recentActions_[size_t(i)];
    const bool used = i < files.size();
    a->setVisible(used);
    if (!used) continue;
    a->setData(files[i]);
    // The label is the digit as mnemonic followed by the path with native separators, as in &1 and
    // then the path.
    a->setText(QString("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(files[i])));
    a->setStatusTip(tr("Open this document"));
  }
  // The separator hides when the list is empty, and it is skipped until CreateMenus has made it.
  if (recentSeparator_ != nullptr) recentSeparator_->setVisible(!files.isEmpty());
}

void CMainFrame::CreateLinkActions() {
  for (const LinkCommand& c : kLinkCommands) {
    QAction* a = MakeAction(this, c.text, c.prompt, c.tip, c.name);
    a->setIcon(LinkIcon(style(), c.id));
    const int id = c.id;
    connect(a, &QAction::triggered, this, [this, id] { RunLinkCommand(id); });
    // Each action is stored with its id in table order; CommandAction searches this list and
    // returns nullptr for an id that is not in it.
    linkActions_.emplace_back(id, a);
  }
}

QAction* CMainFrame::CommandAction(int id) const {
  for (const auto& [actionId, action] : linkActions_)
    if (actionId == id) return action;
  return nullptr;
}

void CMainFrame::RunLinkCommand(int id) {
  CVortanView& view = form_->View();
  // A toolbar button's state may be a moment old; the view's rule decides.
  if (!view.IsCommandEnabled(id)) {
    UpdateCommandStates();
    return;
  }
  switch (id) {
    case kIdLinkConnect: view.OnLinkConnect(); break;
    case kIdLinkDisconnect: view.OnLinkDisconnect(); break;
    case kIdReceiverInfo: view.OnReceiverInfo(); break;
    case kIdDownloadFile: view.OnDownloadFile(); break;
    case kIdUploadFile: view.OnUploadFile(); break;
    case kIdDownloadWorkspace: view.OnDownloadWorkspace(); break;
    case kIdUploadToWorkspace: view.OnUploadToWorkspace(); break;
    default: break;
  }
  // A transfer is where work changes most at once: its copy is not delayed.
  if (id == kIdDownloadFile || id == kIdUploadFile || id == kIdDownloadWorkspace || id == kIdUploadToWorkspace) {
    // Modified work is written to the recovery copy at once; for unmodified work the copy is
    // dropped.
    if (view.Modified())
      recovery_->WriteNow();
    else
      recovery_->Discard();
  }
  // The form is told after every link command that passed the check above, even one that changed
  // nothing.
  form_->LinkChanged();
  UpdateCommandStates();
}

void CMainFrame::CreateMenus() {
  QMenu* file = AddMenu(menuBar(), this, QT_TR_NOOP("&File"), "menuFile");
  file->addAction(new_);
  file->addAction(open_);
  file->addAction(save_);
  file->addAction(saveAs_);
  file->addSeparator();
  file->addAction(export_);
  file->addAction(exportPdf_);
  file->addSeparator();
  file->addAction(applyOrder_);
  file->addAction(importChannels_);
  file->addSeparator();
  file->addAction(print_);
  file->addAction(printPreview_);
  file->addSeparator();
  // All four recent slots are added; hidden ones take no room.
  for (QAction* a : recentActions_) file->addAction(a);
  // Kept so that UpdateRecentMenu can hide it when the list is empty.
  recentSeparator_ = file->addSeparator();
  file->addAction(exit_);
  // Each menu refreshes its enabled states just before it opens.
  connect(file, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
  QMenu* edit = AddMenu(menuBar(), this, QT_TR_NOOP("&Edit"), "menuEdit");
  edit->addAction(undo_);
  edit->addAction(redo_);
  edit->addSeparator();
  edit->addAction(find_);
  edit->addSeparator();
  edit->addAction(moveUp_);
  edit->addAction(moveDown_);
  connect(edit, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
  QMenu* link = AddMenu(menuBar(), this, QT_TR_NOOP("&Link"), "menuLink");
  for (const auto& [id, action] : linkActions_) {
    if (id == kIdDownloadFile) link->addSeparator();
    link->addAction(action);
  }
  connect(link, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
  // View is filled once the toolbar and status bar exist (their toggle actions).
  QMenu* help = AddMenu(menuBar(), this, QT_TR_NOOP("&Help"), "menuHelp");
  help->addAction(userGuide_);
  help->addSeparator();
  help->addAction(about_);
}

void CMainFrame::CreateToolBar() {
  // The title starts empty and is set through SetTrText; the object name is what saveState and
  // restoreState use to find the toolbar.
  toolBar_ = addToolBar(QString());
  toolBar_->setObjectName("mainToolBar");
  SetTrText(toolBar_, metaObject()->className(), QT_TR_NOOP("Standard"));
  toolBar_->setIconSize(QSize(16, 16));
  toolBar_->setMovable(true);
  toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
  toolBar_->addAction(open_);
  toolBar_->addAction(save_);
  toolBar_->addAction(saveAs_);
  toolBar_->addSeparator();
  toolBar_->addAction(undo_);
  toolBar_->addAction(redo_);
  toolBar_->addSeparator();
  for (const auto& [id, action] : linkActions_) {
    if (id == kIdDownloadFile) toolBar_->addSeparator();
    toolBar_->addAction(action);
  }
  toolBar_->addSeparator();
  toolBar_->addAction(about_);
}

void CMainFrame::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName("mainStatusBar");
  capIndicator_ = MakeIndicator(bar, QT_TR_NOOP("CAP"));
  numIndicator_ = MakeIndicator(bar, QT_TR_NOOP("NUM"));
  scrlIndicator_ = MakeIndicator(bar, QT_TR_NOOP("SCRL"));
  bar->addPermanentWidget(capIndicator_);
  bar->addPermanentWidget(numIndicator_);
  bar->addPermanentWidget(scrlIndicator_);
  // The indicators start shown or hidden according to what the reader reports.
  UpdateLockIndicators();
  // Status tips clear the message when the pointer leaves; fall back to the idle text.
  connect(bar, &QStatusBar::messageChanged, this, [bar](const QString& text) {
    // The lambda captures only the bar and calls the static tr, so the idle text is always in the
    // current language.
    if (text.isEmpty()) bar->showMessage(tr(kIdleMessage));
  });
  bar->showMessage(tr(kIdleMessage));

  // The toolbar's own toggle action follows its visibility; it only gets a name and translated
  // texts here.
  QAction* toolBarToggle = toolBar_->toggleViewAction();
  SetTrTexts(toolBarToggle, metaObject()->className(), QT_TR_NOOP("&Toolbar"), QT_TR_NOOP("Show or hide the toolbar"));
  toolBarToggle->setObjectName("actionToolbar");
  auto* statusToggle = new QAction(this);
  statusToggle->setObjectName("actionStatusBar");
  SetTrTexts(statusToggle, metaObject()->className(), QT_TR_NOOP("&Status Bar"),
             QT_TR_NOOP("Show or hide the status bar"));
  statusToggle->setCheckable(true);
  // It starts checked because the status bar starts visible.
  statusToggle->setChecked(true);
  connect(statusToggle, &QAction::toggled, bar, &QWidget::setVisible);

  QMenu* view = new QMenu(this);
  view->setObjectName("menuView");
  SetTrText(view, metaObject()->className(), QT_TR_NOOP("&View"));
  view->addAction(toolBarToggle);
  view->addAction(statusToggle);
  view->addSeparator();
  CreateLanguageMenu(view);
  // File, Edit, View, Link, Help.
  menuBar()->insertMenu(menuBar()->findChild<QMenu*>("menuLink")->menuAction(), view);
}

void CMainFrame::CreateLanguageMenu(QMenu* view) {
  languageMenu_ = new QMenu(view);
  languageMenu_->setObjectName("menuLanguage");
  SetTrText(languageMenu_, metaObject()->className(), QT_TR_NOOP("&Language"));
  // The group makes the language items exclusive, so only one is checked.
  auto* group = new QActionGroup(languageMenu_);
  auto add = [this, group](const QString& code) {
    QAction* a = languageMenu_->addAction(QString());
    a->setObjectName("actionLanguage_" + (code.isEmpty() ? QString("system") : code));
    // The data is the code, empty for the system default; RetranslateUi compares it with
    // ChosenLanguage to move the check mark.
    a->setData(code);
    a->setCheckable(true);
    a->setChecked(code == ChosenLanguage());
    group->addAction(a);
    connect(a, &QAction::triggered, this, [this, code] { ChooseLanguage(code); });
    return a;
  };
  QAction* system = add(QString());
  SetTrTexts(system, metaObject()->className(), QT_TR_NOOP("System default"),
             QT_TR_NOOP("Show the program in the language of the system"));
  languageMenu_->addSeparator();
  // Each language by its own name, as its speakers look for it; the
  // mnemonic is its first letter where that is free.
  for (const LanguageInfo& l : Languages()) {
    QAction* a = add(l.code);
    a->setText(QString::fromUtf8(l.nativeName));
    a->setStatusTip(QString::fromUtf8(l.nativeName));
  }
  view->addMenu(languageMenu_);
}

void CMainFrame::ChooseLanguage(const QString& code) {
  // The choice is stored even if loading fails; ResolveLanguage turns it, empty meaning system,
  // into the language to show using the system's UI languages.
  SetChosenLanguage(code);
  const QString shown = ResolveLanguage(code, QLocale::system().uiLanguages());
  if (!ApplyLanguage(shown))
    QMessageBox::warning(this, QString::fromUtf8(kApplicationTitle.data(), int(kApplicationTitle.size())),
                         tr("The translation for this language could not be loaded; the program stays in English."));
}

void CMainFrame::changeEvent(QEvent* event) {
  // Qt sends LanguageChange to the window when the application's translators change.
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QMainWindow::changeEvent(event);
}

void CMainFrame::RetranslateUi() {
  // After RetranslateTree, the recent entries and the idle message, which are built with tr
  // directly, are set again, and the check mark moves to the language now chosen.
  RetranslateTree(this);
  UpdateRecentMenu();
  statusBar()->showMessage(tr(kIdleMessage));
  // Separators carry no data and are never checked.
  for (QAction* a : languageMenu_->actions())
    a->setChecked(!a->isSeparator() && a->data().toString() == ChosenLanguage());
  form_->Retranslate();
  if (helpWindow_ != nullptr) helpWindow_->Retranslate();
}

void CMainFrame::RestoreGeometry() {
  // First start: as large as the usual editor window, but never larger than
  // the screen's free area (title bar and frame included); where it goes is
  // the window manager's choice.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect free = screen->availableGeometry();
    // With a free area of 1280x720, for example, the height becomes 720 minus the allowance's
    // height, and the width stays 1200 unless the allowance is wider than 80.
    const QSize size(std::min(1200, free.width() - kFrameAllowance.width()),
                     std::min(760, free.height() - kFrameAllowance.height()));
    // expandedTo keeps the window at least at its layout's minimum size, even on a very small
    // screen.
    resize(size.expandedTo(minimumSizeHint()));
  } else {
    resize(1200, 760);
  }
  QSettings profile;
  const QByteArray geometry = profile.value("Settings/Geometry").toByteArray();
  // A saved geometry and window state, where present, override these defaults; restoreState also
  // puts the toolbar back.
  if (!geometry.isEmpty()) restoreGeometry(geometry);
  const QByteArray state = profile.value("Settings/WindowState").toByteArray();
  if (!state.isEmpty()) restoreState(state);
}

// An indicator's enabled state is the lock state it last showed.
bool CMainFrame::CapsLockShown() const { return capIndicator_->isEnabled(); }
bool CMainFrame::NumLockShown() const { return numIndicator_->isEnabled(); }
bool CMainFrame::ScrollLockShown() const { return scrlIndicator_->isEnabled(); }

void CMainFrame::SetLockKeyReader(LockKeyReader reader) {
  lockReader_ = std::move(reader);
  // The indicators change at once to follow the new reader.
  UpdateLockIndicators();
}

void CMainFrame::UpdateLockIndicators() {
  // An empty reader is treated like one that cannot tell, which hides the indicators.
  const std::optional<LockKeyStates> states = lockReader_ ? lockReader_() : std::nullopt;
  // Indicators that would guess are worse than none.
  for (QLabel* l : {capIndicator_, numIndicator_, scrlIndicator_}) l->setVisible(states.has_value());
  if (!states) return;
  capIndicator_->setEnabled(states->caps);
  numIndicator_->setEnabled(states->num);
  scrlIndicator_->setEnabled(states->scroll);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  // The window handle sees each key once, before it goes to the widgets.
  // What the user did may have changed the workspace or the selection: the
  // toolbar's Undo and Redo follow once the event is handled.
  if ((event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyRelease) &&
      watched == windowHandle()) {
    // singleShot(0) runs after the event has been delivered, so the states reflect what the click
    // or key did.
    QTimer::singleShot(0, this, &CMainFrame::UpdateCommandStates);
  }
  // A lock key has done its work by the time it is released.
  if (event->type() == QEvent::KeyRelease && watched == windowHandle()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
      QTimer::singleShot(0, this, &CMainFrame::UpdateLockIndicators);
  }
  // No event is swallowed here; the base filter decides.
  return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::UpdateCommandStates() {
  const CVortanView& view = form_->View();
  // Each action mirrors the view's rule for its command id.
  new_->setEnabled(view.IsCommandEnabled(kIdFileNew));
  open_->setEnabled(view.IsCommandEnabled(kIdFileOpen));
  save_->setEnabled(view.IsCommandEnabled(kIdFileSave));
  saveAs_->setEnabled(view.IsCommandEnabled(kIdFileSaveAs));
  for (const auto& [id, action] : linkActions_) action->setEnabled(view.IsCommandEnabled(id));
  undo_->setEnabled(view.IsCommandEnabled(kIdEditUndo));
  redo_->setEnabled(view.IsCommandEnabled(kIdEditRedo));
  export_->setEnabled(view.IsCommandEnabled(kIdFileExport));
  // Printing shows the same list the export writes.
  for (QAction* a : {print_, printPreview_, exportPdf_}) a->setEnabled(view.IsCommandEnabled(kIdFileExport));
  applyOrder_->setEnabled(view.IsCommandEnabled(kIdApplyOrder));
  importChannels_->setEnabled(view.IsCommandEnabled(kIdImportChannels));
  // Called after everything the user does: the recovery copy follows.
  recovery_->Sync();
  // Move Up/Down stay on for their keys; the view ignores a move it cannot make.
}

// The view's SaveModified decides, as it does before a recent file is opened.
bool CMainFrame::ConfirmLeave() { return form_->View().SaveModified(); }

void CMainFrame::closeEvent(QCloseEvent* event) {
  if (!ConfirmLeave()) {
    // The window stays open, for example when the user cancels the save prompt; nothing is saved
    // to the settings.
    event->ignore();
    return;
  }
  QSettings profile;
  profile.setValue("Settings/Geometry", saveGeometry());
  profile.setValue("Settings/WindowState", saveState());
  // Column widths are stored for the constructor to restore after InitialUpdate.
  profile.setValue("Settings/ChannelColumns", form_->ChannelTable()->horizontalHeader()->saveState());
  // Saved or given up: nothing is left to recover.
  recovery_->Discard();
  event->accept();
}

void CMainFrame::OnAppAbout() {
  CAboutDialog dlg(this);
  // The dialog is modal and lives on the stack for the length of exec.
  dlg.exec();
}

}  // namespace pelagor
