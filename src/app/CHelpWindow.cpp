/*
 * Shows the built-in user guide in a QTextBrowser inside its own top-level window. The first page
 * is the one for the applied language. Back follows the browser's history and is enabled only
 * while there is history to go back to; Contents returns to the first page of the history.
 * Retranslate resets the texts and the history and reloads the guide, while ShowGuide reloads only
 * when a different page is shown.
 */
#include "app/CHelpWindow.h"

#include <QAction>
#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/Language.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in this file-scope helper; it
// registers the guide resource so that :/guide paths resolve.
static void InitGuideResource() { Q_INIT_RESOURCE(guide); }

namespace pelagor {

CHelpWindow::CHelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  InitGuideResource();
  setObjectName("helpWindow");
  setWindowTitle(tr("Pelagor User Guide"));
  browser_ = new QTextBrowser(this);
  browser_->setObjectName("helpBrowser");
  browser_->setOpenExternalLinks(true);
  // Relative links and pictures in the pages are looked up under :/guide.
  browser_->setSearchPaths({":/guide"});
  auto* back = new QPushButton(tr("&Back"), this);
  back->setObjectName("helpBack");
  back->setEnabled(false);
  auto* home = new QPushButton(tr("&Contents"), this);
  home->setObjectName("helpHome");
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(home, &QPushButton::clicked, browser_, &QTextBrowser::home);
  // Back is enabled and disabled by the browser's own history state.
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back);
  buttons->addWidget(home);
  buttons->addStretch(1);
  auto* column = new QVBoxLayout(this);
  column->addLayout(buttons);
  column->addWidget(browser_, 1);
  // Esc closes the guide as it closes a dialog.
  auto* close = new QAction(this);
  close->setShortcut(QKeySequence(Qt::Key_Escape));
  connect(close, &QAction::triggered, this, &QWidget::close);
  addAction(close);
  resize(760, 640);
  browser_->setSource(GuideUrl());
}

QUrl CHelpWindow::GuideUrl() {
  // A guide in the shown language where there is one (index_de.html), else English.
  const QString translated = QString("guide/index_%1.html").arg(AppliedLanguage());
  // The check uses the resource path :/, while the browser is given the qrc: URL of the same file.
  if (QFile::exists(":/" + translated)) return QUrl("qrc:/" + translated);
  return QUrl("qrc:/guide/index.html");
}

void CHelpWindow::Retranslate() {
  setWindowTitle(tr("Pelagor User Guide"));
  findChild<QPushButton*>("helpBack")->setText(tr("&Back"));
  findChild<QPushButton*>("helpHome")->setText(tr("&Contents"));
  // History is cleared so that Back cannot return to a page in the previous language.
  browser_->clearHistory();
  browser_->setSource(GuideUrl());
}

void CHelpWindow::ShowGuide() {
  // The guide is reloaded only when the browser shows another page; if it already shows the first
  // page, it is not reloaded.
  if (browser_->source() != GuideUrl()) browser_->setSource(GuideUrl());
  show();
  raise();
  activateWindow();
}

}  // namespace pelagor
