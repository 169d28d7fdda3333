/*
 * Keeps each object's English source text and lupdate context as dynamic properties, then sets the
 * translated texts from them. SetTrTexts and SetTrText store the sources and apply them once.
 * RetranslateTree walks an object tree and applies them again after a language change. TrUiText
 * translates texts of the toolkit-free layers, trying their long context and then their short one.
 */
#include "app/TrTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVariant>
#include <string>

#include "text/UiText.h"

namespace pelagor {
namespace {

// Property names of the kept sources.
constexpr const char* kContext = "pelagorTrContext";
constexpr const char* kText = "pelagorTrText";
constexpr const char* kStatusTip = "pelagorTrStatusTip";
constexpr const char* kToolTip = "pelagorTrToolTip";

// A missing property yields an empty byte array, so an object with no text kept translates an
// empty source.
QString Translated(const QObject* o, const char* property) {
  const QByteArray source = o->property(property).toByteArray();
  const QByteArray context = o->property(kContext).toByteArray();
  return QCoreApplication::translate(context.constData(), source.constData());
}

void ApplyAction(QAction* a) {
  // Only texts that were kept are set again. A nullptr source stores an invalid value, so that
  // text is left as the object has it.
  if (a->property(kText).isValid()) a->setText(Translated(a, kText));
  if (a->property(kStatusTip).isValid()) a->setStatusTip(Translated(a, kStatusTip));
  if (a->property(kToolTip).isValid()) a->setToolTip(Translated(a, kToolTip));
}

void ApplyWidget(QWidget* w) {
  if (!w->property(kText).isValid()) return;
  const QString text = Translated(w, kText);
  // Checked from the most specific type. Any widget not listed, such as a toolbar or dialog, gets
  // its window title set.
  if (auto* m = qobject_cast<QMenu*>(w))
    m->setTitle(text);
  else if (auto* g = qobject_cast<QGroupBox*>(w))
    g->setTitle(text);
  else if (auto* b = qobject_cast<QAbstractButton*>(w))
    b->setText(text);
  else if (auto* l = qobject_cast<QLabel*>(w))
    l->setText(text);
  else if (auto* e = qobject_cast<QLineEdit*>(w))
    e->setPlaceholderText(text);
  else
    w->setWindowTitle(text);
}

void Keep(QObject* o, const char* property, const char* source) {
  o->setProperty(property, source != nullptr ? QVariant(QByteArray(source)) : QVariant());
}

}  // namespace

void SetTrTexts(QAction* action, const char* context, const char* text, const char* statusTip, const char* toolTip) {
  Keep(action, kContext, context);
  Keep(action, kText, text);
  Keep(action, kStatusTip, statusTip);
  Keep(action, kToolTip, toolTip);
  ApplyAction(action);
}

void SetTrText(QWidget* widget, const char* context, const char* text) {
  Keep(widget, kContext, context);
  Keep(widget, kText, text);
  ApplyWidget(widget);
}

QString TrUiText(std::string_view source) {
  const std::string key(source);
  const QString text = QCoreApplication::translate(UiText::kContext, key.c_str());
  // translate returns the source itself when no translation exists, so an unchanged result means
  // the long context had none and the short context is tried.
  if (text != QLatin1String(key.c_str())) return text;
  return QCoreApplication::translate(UiText::kShortContext, key.c_str());
}

void RetranslateTree(QObject* root) {
  // findChildren does not include root itself, so root is handled first; the searches below reach
  // every level of descendants.
  if (auto* a = qobject_cast<QAction*>(root)) ApplyAction(a);
  if (auto* w = qobject_cast<QWidget*>(root)) ApplyWidget(w);
  for (QAction* a : root->findChildren<QAction*>()) ApplyAction(a);
  for (QWidget* w : root->findChildren<QWidget*>()) ApplyWidget(w);
}

}  // namespace pelagor
