/*
 * Prints the form's channel table to a printer, a print preview or a PDF file. Each entry point
 * sets up a high-resolution landscape printer with 12 mm margins. It then builds a heading from
 * the form (file name, model prefix, current date) and passes it with the table to
 * PaintChannelList. PaintChannelList steps through the table's model one page at a time. Each page
 * gets a title line, a grey band of column headings laid out by ShownColumns, the rows that fit,
 * and a "Page n of m" footer. Columns follow the on-screen header, so reordered columns print in
 * their shown order and hidden ones are left out.
 */
#include "app/ChannelListPrint.h"

#include <QCoreApplication>

#include "app/TrTexts.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTableView>
#include <algorithm>
#include <vector>

#include "app/CDragDropListCtrl.h"
#include "app/CVortanForm.h"
#include "files/ModelTable.h"
#include "view/CVortanView.h"

namespace pelagor {
namespace {

// One printed column: logical is the model column its cells are read from; x and width are page
// pixels after scaling.
struct PrintColumn {
  int logical;
  double x;
  double width;
  QString heading;
};

// The columns as the header shows them: visual order, hidden ones left out,
// widths in proportion to the screen's, scaled to the page width.
std::vector<PrintColumn> ShownColumns(const QTableView& table, double pageWidth) {
  const QHeaderView* header = table.horizontalHeader();
  const QAbstractItemModel* model = table.model();
  std::vector<PrintColumn> out;
  double total = 0;
  for (int v = 0; v < header->count(); ++v) {
    const int logical = header->logicalIndex(v);
    // A hidden or zero-width section adds nothing to the width total and is not printed.
    if (header->isSectionHidden(logical) || header->sectionSize(logical) <= 0) continue;
    out.push_back({logical, 0, double(header->sectionSize(logical)),
                   model->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString()});
    total += header->sectionSize(logical);
  }
  // Example: shown widths 100 and 300 (total 400) on a 2000-pixel page give scale 5, so the
  // columns land at x 0 width 500 and x 500 width 1500. With no shown columns the total is 0, the
  // scale stays 1 and the result is empty.
  const double scale = total > 0 ? pageWidth / total : 1.0;
  double x = 0;
  for (PrintColumn& c : out) {
    c.x = x;
    c.width *= scale;
    x += c.width;
  }
  return out;
}

void PrintOn(QPrinter& printer, CVortanForm& form) {
  // The document name is the list's file name, or the "No File" text when nothing is open.
  printer.setDocName(MakePrintHeading(form).file);
  PaintChannelList(printer, *form.ChannelTable(), MakePrintHeading(form));
}

void PreparePrinter(QPrinter& printer) {
  // Fourteen columns read best across the long side of the page.
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
}

}  // namespace

PrintHeading MakePrintHeading(const CVortanForm& form) {
  const CVortanView& view = form.View();
  PrintHeading h;
  h.file = view.File().fileOpen ? QFileInfo(QString::fromStdString(view.File().path)).fileName() : TrUiText("No File");
  QString prefix = QString::fromUtf8(ModelInfoFor(view.GetWorkspace().model).titlePrefix.data(),
                                     int(ModelInfoFor(view.GetWorkspace().model).titlePrefix.size()))
                       .trimmed();
  if (prefix.startsWith('[') && prefix.endsWith(']')) prefix = prefix.mid(1, prefix.size() - 2);
  h.model = prefix;
  h.date = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
  return h;
}

int PaintChannelList(QPrinter& printer, const QTableView& table, const PrintHeading& heading) {
  QPainter p;
  // If the painter cannot start on the printer, such as a PDF file that cannot be opened, nothing
  // is drawn and 0 pages are reported; WriteChannelListPdf turns that into false.
  if (!p.begin(&printer)) return 0;
  // The painter's origin is the printable area's top-left, so the paint rectangle is moved to
  // (0,0) and all positions below are relative to it.
  const QRectF page = printer.pageLayout()
                          .paintRectPixels(printer.resolution())
                          .translated(-printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
  QFont body = table.font();
  body.setPointSizeF(8);
  QFont bold = body;
  bold.setBold(true);
  QFont title = body;
  title.setPointSize(11);
  title.setBold(true);
  p.setFont(body);
  // Rows are 1.35 times the body font's line height, which leaves air between lines; pad is one
  // space, kept free on each side of a cell.
  const double rowHeight = p.fontMetrics().height() * 1.35;
  const double pad = p.fontMetrics().horizontalAdvance(' ');
  p.setFont(title);
  const double titleHeight = p.fontMetrics().height() * 1.6;
  const double top = titleHeight + rowHeight * 1.2;  // title line, then the column headings
  const double footer = rowHeight * 1.5;
  const QAbstractItemModel* model = table.model();
  const int rows = model->rowCount();
  // Rows that fit between the headings and the footer, at least one so a very small page still
  // advances. Example: page height 4000, top 300, footer 150, row height 100 give 35 rows.
  const int perPage = std::max(1, int((page.height() - top - footer) / rowHeight));
  // Rounds up: 70 rows at 35 per page make 2 pages, 71 make 3. An empty list still prints one page
  // with its title and headings.
  const int pages = std::max(1, (rows + perPage - 1) / perPage);
  const std::vector<PrintColumn> columns = ShownColumns(table, page.width());
  const QString left = heading.model.isEmpty() ? heading.file : heading.file + "  -  " + heading.model;

  // Draws one cell inset by pad on both sides, cut off with an ellipsis when too long. The width
  // is clamped at 0 for columns narrower than two pads.
  auto cellText = [&](const QString& text, double x, double y, double w) {
    const QRectF r(x + pad, y, std::max(0.0, w - 2 * pad), rowHeight);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, p.fontMetrics().elidedText(text, Qt::ElideRight, int(r.width())));
  };
  for (int pageNo = 0; pageNo < pages; ++pageNo) {
    // The first page exists once painting begins; each later page must be started explicitly.
    if (pageNo > 0) printer.newPage();
    p.setFont(title);
    p.drawText(QRectF(0, 0, page.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter, left);
    p.setFont(body);
    // The date shares the title line, right-aligned in the smaller body font.
    p.drawText(QRectF(0, 0, page.width(), titleHeight), Qt::AlignRight | Qt::AlignVCenter, heading.date);
    // Column headings on a grey band, as the list's header.
    p.setFont(bold);
    const double headY = titleHeight;
    p.fillRect(QRectF(0, headY, page.width(), rowHeight), QColor(225, 225, 225));
    for (const PrintColumn& c : columns) cellText(c.heading, c.x, headY, c.width);
    p.setFont(body);
    const int first = pageNo * perPage;
    // The last page may be partial, so its end is clamped to the row count.
    const int last = std::min(rows, first + perPage);
    double y = top;
    for (int r = first; r < last; ++r, y += rowHeight) {
      for (const PrintColumn& c : columns)
        cellText(model->data(model->index(r, c.logical), Qt::DisplayRole).toString(), c.x, y, c.width);
      // A light grey rule below each row. The pen goes back to black so the next row's text is not
      // grey.
      p.setPen(QColor(200, 200, 200));
      p.drawLine(QPointF(0, y + rowHeight), QPointF(page.width(), y + rowHeight));
      p.setPen(Qt::black);
    }
    // The footer sits at the bottom of the printable area, below the space reserved when perPage
    // was computed.
    p.drawText(QRectF(0, page.height() - footer, page.width(), footer), Qt::AlignHCenter | Qt::AlignBottom,
               QCoreApplication::translate("pelagor::ChannelListPrint", "Page %1 of %2").arg(pageNo + 1).arg(pages));
  }
  p.end();
  return pages;
}

void PrintChannelList(CVortanForm& form, QWidget* parent) {
  // Nothing is printed when the dialog is cancelled.
  QPrinter printer(QPrinter::HighResolution);
  PreparePrinter(printer);
  QPrintDialog dialog(&printer, parent);
  dialog.setObjectName("printDialog");
  if (dialog.exec() == QDialog::Accepted) PrintOn(printer, form);
}

void PreviewChannelList(CVortanForm& form, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  PreparePrinter(printer);
  QPrintPreviewDialog preview(&printer, parent);
  preview.setObjectName("printPreview");
  // The preview asks for painting whenever it needs its pages, for example when it opens or the
  // page setup changes, and each time the list is painted again onto the preview's printer. The
  // form is captured by reference, which holds while exec blocks.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&form](QPrinter* target) { PrintOn(*target, form); });
  preview.exec();
}

bool WriteChannelListPdf(CVortanForm& form, const QString& path) {
  QPrinter printer(QPrinter::HighResolution);
  PreparePrinter(printer);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setCreator("Pelagor");
  printer.setDocName(MakePrintHeading(form).file);
  // True only when the painter could start on the PDF file.
  return PaintChannelList(printer, *form.ChannelTable(), MakePrintHeading(form)) > 0;
}

bool ExportChannelListPdf(CVortanForm& form) {
  // The filter text lists the PDF type and then all files as description|pattern pairs ending in
  // "||".
  const std::optional<std::string> path = form.ModalHost().AskSaveFile(
      {"pdf", "*.pdf",
       QCoreApplication::translate("pelagor::ChannelListPrint", "PDF document(*.pdf)").toStdString() + "|*.pdf|" +
           TrUiText("All Files (*.*)").toStdString() + "|*.*||",
       true, true});
  // A cancelled file choice returns false without a message.
  if (!path) return false;
  if (WriteChannelListPdf(form, QString::fromStdString(*path))) return true;
  // Writing failed: the user is told which path could not be written.
  form.ModalHost().ShowMessage(QCoreApplication::translate("pelagor::ChannelListPrint", "Cannot write %1")
                                   .arg(QString::fromStdString(*path))
                                   .toStdString(),
                               MessageIcon::kStop, MessageButtons::kOk);
  return false;
}

}  // namespace pelagor
