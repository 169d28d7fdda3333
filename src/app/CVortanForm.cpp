/*
 * Builds the editor's widgets, records each in the controls_ and combos_ maps under its ControlId
 * or ComboId, and passes what the user does to the CVortanView it owns. The view drives the
 * widgets back through the ViewUi methods, which find them again in those maps. The constructor's
 * order matters: the modal host and the view exist before BuildControls, because the channel model
 * is built on the view, and every control is registered before ConnectControls and SetTabOrder
 * look them up. Popups and shortcut keys ask the view which commands are enabled. The port dialog
 * also offers a simulated receiver.
 */
#include "app/CVortanForm.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QKeyEvent>
#include <QRadioButton>
#include <QSettings>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <functional>

#include "app/CChannelListModel.h"
#include "app/CDragDropListCtrl.h"
#include "app/CQtModalHost.h"
#include "app/CWrapLayout.h"
#include "app/ColumnWidths.h"
#include "app/CSimulatedReceiver.h"
#include "app/CTransferDialog.h"
#include "app/CTpListModel.h"
#include "app/TrTexts.h"
#include "link/CComPortDlg.h"
#include "view/CVortanView.h"

namespace pelagor {
namespace {

// Converts through QString::fromStdString, which reads the bytes as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Both lists share this setup: whole-row, multi-row, read-only selection and a custom context
// menu. The template lets the channel list be a CDragDropListCtrl without repeating it.
template <class List = QTableView>
List* MakeList(QWidget* parent, const char* name) {
  auto* t = new List(parent);
  t->setObjectName(name);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::ExtendedSelection);
  t->setShowGrid(true);
  t->setWordWrap(false);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // CustomContextMenu makes the list emit customContextMenuRequested, which ConnectControls routes
  // to ShowChannelMenu or ShowTpMenu.
  t->setContextMenuPolicy(Qt::CustomContextMenu);
  // Tab leaves the list for the next control; the arrows move within it.
  t->setTabKeyNavigation(false);
  t->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  t->verticalHeader()->hide();
  t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Rows get a fixed height of the font height plus 4, so a 15-pixel font gives 19-pixel rows.
  t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 4);
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  t->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  t->horizontalHeader()->setHighlightSections(false);
  // No column stretches; the widths come from ApplyFittedWidths whenever columns are set or
  // retranslated.
  t->horizontalHeader()->setStretchLastSection(false);
  return t;
}

// Keys a list handles itself (without modifiers), before the view's own
// key handling; the handler says whether it took the key.
class KeyCommands : public QObject {
 public:
  KeyCommands(QObject* parent, std::function<bool(int)> handler) : QObject(parent), handler_(std::move(handler)) {}
  // Returning true consumes the key press, so the list never sees it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      // Only the keypad flag is masked off, so keypad Delete or Enter count as plain keys, while
      // Shift+Delete or Ctrl+Insert never reach the handler.
      if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && handler_(key->key())) return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<bool(int)> handler_;
};

}  // namespace

// The view must exist before BuildControls, which builds the channel model on *view_. The controls
// must exist before ConnectControls, whose Button and Combo lookups would otherwise return null.
CVortanForm::CVortanForm(QWidget* parent) : QWidget(parent) {
  setObjectName("vortanForm");
  // This is the default host for messages and dialogs; SetModalHost can replace it later.
  modal_ = std::make_unique<CQtModalHost>(this);
  // Parented to the form, so Qt deletes it with the form.
  sim_ = new CSimulatedReceiver(this);
  view_ = std::make_unique<CVortanView>(*this);
  BuildControls();
  ConnectControls();
}

CVortanForm::~CVortanForm() = default;

// A null host is ignored, so modal_ never becomes empty; every message, dialog and file request
// dereferences it.
void CVortanForm::SetModalHost(std::unique_ptr<CModalHost> host) {
  if (host) modal_ = std::move(host);
}

// Registering the button in controls_ is what makes Control, Button, SetCheck, Enable and
// SetCaption reach it. A second button with the same id would replace the first.
QAbstractButton* CVortanForm::AddButton(ControlId id, QAbstractButton* button) {
  controls_[id] = button;
  return button;
}

void CVortanForm::BuildControls() {
  // Left: tuners, satellite, TP list. Right: filters, channel list. The
  // lists take all the height below their controls; the channel list also
  // takes every pixel of width the left column does not need.
  // Texts set through Tr follow a change of language (RetranslateTree).
  const char* context = metaObject()->className();
  // Returns the widget, so a new label can be translated and passed to addCombo in one expression.
  auto Tr = [context](QWidget* w, const char* source) {
    SetTrText(w, context, source);
    return w;
  };
  auto* tunerBox = new QGroupBox(this);
  Tr(tunerBox, QT_TR_NOOP("Tuner"));
  auto* tunerGrid = new QGridLayout(tunerBox);
  // Indexed [tuner][type], with type 0 to 2 matching typeTexts and the button-group ids.
  // ConnectControls keeps the same table and must stay in step with this one.
  const ControlId typeIds[2][3] = {{ControlId::kTuner1DvbS, ControlId::kTuner1DvbT, ControlId::kTuner1DvbC},
                                   {ControlId::kTuner2DvbS, ControlId::kTuner2DvbT, ControlId::kTuner2DvbC}};
  const char* typeTexts[3] = {"DVB-S", "DVB-T", "DVB-C"};
  for (int tuner = 0; tuner < 2; ++tuner) {
    auto* check = new QCheckBox(tunerBox);
    Tr(check, tuner == 0 ? QT_TR_NOOP("Tuner1") : QT_TR_NOOP("Tuner2"));
    check->setObjectName(tuner == 0 ? "tuner1" : "tuner2");
    AddButton(tuner == 0 ? ControlId::kTuner1 : ControlId::kTuner2, check);
    tunerGrid->addWidget(check, tuner, 0);
    // Each tuner gets its own button group, so its three radios are exclusive only among
    // themselves.
    auto* group = new QButtonGroup(tunerBox);
    for (int type = 0; type < 3; ++type) {
      // The delivery type names do not go through Tr, so they stay the same in every language.
      auto* radio = new QRadioButton(typeTexts[type], tunerBox);
      radio->setObjectName(QString("tuner%1Type%2").arg(tuner + 1).arg(type));
      group->addButton(radio, type);
      AddButton(typeIds[tuner][type], radio);
      tunerGrid->addWidget(radio, tuner, type + 1);
    }
  }

  auto* satGroup = new QGroupBox(this);
  Tr(satGroup, QT_TR_NOOP("Satellite"));
  satGroup->setObjectName("satelliteGroup");
  // Group boxes are registered too, so SetCaption can set their titles and Enable can disable them
  // as a whole.
  controls_[ControlId::kSatelliteGroup] = satGroup;
  auto* satColumn = new QVBoxLayout(satGroup);
  auto* satCombo = new QComboBox(satGroup);
  satCombo->setObjectName("satelliteCombo");
  satCombo->setMaxVisibleItems(20);
  // The width follows a minimum of 16 characters rather than the longest satellite name, so a long
  // name cannot widen the left column.
  satCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  satCombo->setMinimumContentsLength(16);
  combos_[ComboId::kSatellite] = satCombo;
  controls_[ControlId::kSatelliteCombo] = satCombo;
  satColumn->addWidget(satCombo);
  // The sort group and the three buttons share a row while the column is
  // wide enough, and wrap when it is narrowed.
  auto* satRow = new CWrapLayout;
  auto* sortGroup = new QGroupBox(satGroup);
  Tr(sortGroup, QT_TR_NOOP("Sort"));
  sortGroup->setObjectName("sortGroup");
  controls_[ControlId::kSortGroup] = sortGroup;
  auto* sortRow = new QHBoxLayout(sortGroup);
  auto* sortButtons = new QButtonGroup(sortGroup);
  auto* alphabet = new QRadioButton(sortGroup);
  Tr(alphabet, QT_TR_NOOP("Alphabet"));
  alphabet->setObjectName("alphabet");
  auto* location = new QRadioButton(sortGroup);
  Tr(location, QT_TR_NOOP("Location"));
  location->setObjectName("location");
  sortButtons->addButton(alphabet);
  sortButtons->addButton(location);
  AddButton(ControlId::kAlphabet, alphabet);
  AddButton(ControlId::kLocation, location);
  sortRow->addWidget(alphabet);
  sortRow->addWidget(location);
  sortGroup->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
  satRow->addWidget(sortGroup);
  auto* satButtons = new QWidget(satGroup);
  auto* satButtonRow = new QHBoxLayout(satButtons);
  satButtonRow->setContentsMargins(0, 0, 0, 0);
  // Each tuple gives the control id, the source text for translation and the object name.
  for (auto [id, text, name] : {std::tuple{ControlId::kSatAdd, QT_TR_NOOP("Add"), "satAdd"},
                                std::tuple{ControlId::kSatDelete, QT_TR_NOOP("Delete"), "satDelete"},
                                std::tuple{ControlId::kSatEdit, QT_TR_NOOP("Edit"), "satEdit"}}) {
    auto* b = new QPushButton(satGroup);
    Tr(b, text);
    b->setObjectName(name);
    // With autoDefault off, the button does not become a default button that Return would press.
    b->setAutoDefault(false);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    AddButton(id, b);
    satButtonRow->addWidget(b);
  }
  satRow->addWidget(satButtons);
  // This runs only after all three buttons are registered, because FitSatelliteButtons finds them
  // through Button.
  FitSatelliteButtons();
  satColumn->addLayout(satRow);

  // No title is set here; its entry in controls_ lets SetCaption give it one.
  auto* tpGroup = new QGroupBox(this);
  tpGroup->setObjectName("transponderGroup");
  controls_[ControlId::kTransponderGroup] = tpGroup;
  tps_ = MakeList(tpGroup, "tpList");
  controls_[ControlId::kTpList] = tps_;
  tpModel_ = new CTpListModel(this);
  tps_->setModel(tpModel_);
  (new QVBoxLayout(tpGroup))->addWidget(tps_);

  // The left column sits in a splitter: the user gives the channel list
  // more room by dragging or collapsing it.
  auto* leftColumn = new QWidget(this);
  leftColumn->setObjectName("leftColumn");
  auto* left = new QVBoxLayout(leftColumn);
  left->setContentsMargins(0, 0, 0, 0);
  left->addWidget(tunerBox);
  left->addWidget(satGroup);
  // Stretch 1 gives the TP list all the spare height of the left column.
  left->addWidget(tpGroup, 1);

  // Right column: service type and the filter combos.
  auto* serviceBox = new QGroupBox(this);
  Tr(serviceBox, QT_TR_NOOP("Service"));
  auto* serviceRow = new QHBoxLayout(serviceBox);
  auto* serviceButtons = new QButtonGroup(serviceBox);
  auto* tv = new QRadioButton(serviceBox);
  Tr(tv, QT_TR_NOOP("TV"));
  tv->setObjectName("tv");
  auto* radio = new QRadioButton(serviceBox);
  Tr(radio, QT_TR_NOOP("Radio"));
  radio->setObjectName("radio");
  serviceButtons->addButton(tv);
  serviceButtons->addButton(radio);
  AddButton(ControlId::kTv, tv);
  AddButton(ControlId::kRadio, radio);
  serviceRow->addWidget(tv);
  serviceRow->addWidget(radio);

  // Each filter keeps its label beside its combo; the filters wrap onto a
  // second line in a narrow window.
  auto* filterBox = new QGroupBox(this);
  Tr(filterBox, QT_TR_NOOP("Filter"));
  filterBox->setObjectName("filterGroup");
  auto* filterRow = new CWrapLayout(filterBox, 14, 4);
  auto* favButton = new QPushButton(filterBox);
  Tr(favButton, QT_TR_NOOP("Favorite"));
  favButton->setObjectName("favoriteButton");
  favButton->setAutoDefault(false);
  AddButton(ControlId::kFavoriteButton, favButton);
  // The label and the combo sit in one widget so the wrap layout moves them as a single item. A
  // null label leaves the combo alone. Each combo is registered in both maps, so Combo and Control
  // both find it.
  auto addCombo = [&](ComboId id, ControlId control, const char* name, QWidget* label) {
    auto* pair = new QWidget(filterBox);
    auto* pairRow = new QHBoxLayout(pair);
    pairRow->setContentsMargins(0, 0, 0, 0);
    if (label != nullptr) pairRow->addWidget(label);
    auto* c = new QComboBox(pair);
    c->setObjectName(name);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combos_[id] = c;
    controls_[control] = c;
    pairRow->addWidget(c);
    filterRow->addWidget(pair);
    return c;
  };
  // The Favorite button serves as this combo's label, so the two stay together when the filters
  // wrap.
  addCombo(ComboId::kFavorite, ControlId::kFavoriteCombo, "favoriteCombo", favButton)->setMinimumContentsLength(12);
  addCombo(ComboId::kCas, ControlId::kCasCombo, "casCombo", Tr(new QLabel(filterBox), QT_TR_NOOP("CAS")));
  addCombo(ComboId::kSatFilter, ControlId::kSatFilterCombo, "satFilterCombo",
           Tr(new QLabel(filterBox), QT_TR_NOOP("SAT")));
  addCombo(ComboId::kTpFilter, ControlId::kTpFilterCombo, "tpFilterCombo", Tr(new QLabel(filterBox), QT_TR_NOOP("TP")));

  // There is no parent here; right->addLayout below makes it part of the right column.
  auto* filters = new CWrapLayout(nullptr, 6, 4);
  filters->addWidget(serviceBox);
  filters->addWidget(filterBox);

  auto* chanGroup = new QGroupBox(this);
  chanGroup->setObjectName("channelsGroup");
  controls_[ControlId::kChannelsGroup] = chanGroup;
  channels_ = MakeList<CDragDropListCtrl>(chanGroup, "channelList");
  controls_[ControlId::kChannelList] = channels_;
  // The model is built on the view, so it needs view_ from the constructor.
  channelModel_ = new CChannelListModel(*view_, this);
  channels_->setModel(channelModel_);
  find_ = new QLineEdit(chanGroup);
  find_->setObjectName("findField");
  Tr(find_, QT_TR_NOOP("Find channel name"));
  find_->setClearButtonEnabled(true);
  // Esc empties the field while it has the focus.
  auto* clearFind = new QAction(find_);
  clearFind->setShortcut(Qt::Key_Escape);
  clearFind->setShortcutContext(Qt::WidgetShortcut);
  connect(clearFind, &QAction::triggered, find_, &QLineEdit::clear);
  find_->addAction(clearFind);
  // Every change, including a clear by Esc or by the clear button, reaches the view as a
  // std::string.
  connect(find_, &QLineEdit::textChanged, this,
          [this](const QString& text) { view_->OnFindTextChanged(text.toStdString()); });
  auto* chanLayout = new QVBoxLayout(chanGroup);
  chanLayout->addWidget(find_);
  chanLayout->addWidget(channels_);

  auto* rightColumn = new QWidget(this);
  rightColumn->setObjectName("rightColumn");
  auto* right = new QVBoxLayout(rightColumn);
  right->setContentsMargins(0, 0, 0, 0);
  right->addLayout(filters);
  right->addWidget(chanGroup, 1);

  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName("mainSplitter");
  // All children are made non-collapsible first, then only the left column is allowed to collapse;
  // the channel list can never be squeezed away.
  splitter_->setChildrenCollapsible(false);
  splitter_->addWidget(leftColumn);
  splitter_->addWidget(rightColumn);
  splitter_->setCollapsible(0, true);
  splitter_->setCollapsible(1, false);
  // On a resize, the growth and shrink go to the right column, so the left keeps its width.
  splitter_->setStretchFactor(0, 0);
  splitter_->setStretchFactor(1, 1);
  // Room for the DVB-S TP columns and a scroll bar unless the profile
  // remembers another width.
  splitter_->setSizes({kLeftColumnWidth, 1000});
  // Restoring comes after setSizes, so a saved state overrides the defaults. With no saved value,
  // the defaults stay.
  const QByteArray saved = QSettings().value(kSplitterKey).toByteArray();
  if (!saved.isEmpty()) splitter_->restoreState(saved);
  // The state is written on every drag step, so the last position survives however the program
  // ends.
  connect(splitter_, &QSplitter::splitterMoved, this,
          [this] { QSettings().setValue(kSplitterKey, splitter_->saveState()); });

  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(8, 6, 8, 6);
  outer->addWidget(splitter_);
  // Runs last, because the chain needs every control already registered.
  SetTabOrder();
}

// Tab follows the listed chain: the search field and the channel side first, then the left column,
// ending at the TP list.
void CVortanForm::SetTabOrder() {
  // Tab goes from the search field to the list it searches, then to the
  // filters that narrow it, and on to the left column.
  std::vector<QWidget*> chain{find_,
                              channels_,
                              Control(ControlId::kTv),
                              Control(ControlId::kRadio),
                              Control(ControlId::kFavoriteButton),
                              Combo(ComboId::kFavorite),
                              Combo(ComboId::kCas),
                              Combo(ComboId::kSatFilter),
                              Combo(ComboId::kTpFilter)};
  for (ControlId id : {ControlId::kTuner1, ControlId::kTuner1DvbS, ControlId::kTuner1DvbT, ControlId::kTuner1DvbC,
                       ControlId::kTuner2, ControlId::kTuner2DvbS, ControlId::kTuner2DvbT, ControlId::kTuner2DvbC,
                       ControlId::kSatelliteCombo, ControlId::kAlphabet, ControlId::kLocation, ControlId::kSatAdd,
                       ControlId::kSatDelete, ControlId::kSatEdit, ControlId::kTpList})
    chain.push_back(Control(id));
  // Each call links one widget to the next. The 24 widgets here give 23 calls, and each link
  // starts from where the previous one ended.
  for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void CVortanForm::ConnectControls() {
  // This must match the table in BuildControls so each radio reports its own tuner and type index.
  const ControlId typeIds[2][3] = {{ControlId::kTuner1DvbS, ControlId::kTuner1DvbT, ControlId::kTuner1DvbC},
                                   {ControlId::kTuner2DvbS, ControlId::kTuner2DvbT, ControlId::kTuner2DvbC}};
  // clicked and activated come from the user only, so the view's own
  // updates of these controls do not come back as notifications.
  for (int tuner = 0; tuner < 2; ++tuner)
    for (int type = 0; type < 3; ++type)
      connect(Button(typeIds[tuner][type]), &QAbstractButton::clicked, this,
              [this, tuner, type] { view_->OnDeliveryTypeButton(tuner, type); });
  connect(Button(ControlId::kTuner1), &QAbstractButton::clicked, this, [this] { view_->OnTuner1Button(); });
  connect(Button(ControlId::kTuner2), &QAbstractButton::clicked, this, [this] { view_->OnTuner2Button(); });
  connect(Button(ControlId::kTv), &QAbstractButton::clicked, this,
          [this] { view_->OnServiceTypeButton(ServiceType::kTv); });
  connect(Button(ControlId::kRadio), &QAbstractButton::clicked, this,
          [this] { view_->OnServiceTypeButton(ServiceType::kRadio); });
  connect(Button(ControlId::kAlphabet), &QAbstractButton::clicked, this,
          [this] { view_->OnSatelliteOrderButton(SatelliteOrder::kAlphabet); });
  connect(Button(ControlId::kLocation), &QAbstractButton::clicked, this,
          [this] { view_->OnSatelliteOrderButton(SatelliteOrder::kLocation); });
  connect(Combo(ComboId::kSatellite), &QComboBox::activated, this,
          [this](int i) { view_->OnSatelliteComboChanged(i); });
  connect(Combo(ComboId::kFavorite), &QComboBox::activated, this, [this](int i) { view_->OnFavoriteComboChanged(i); });
  connect(Combo(ComboId::kCas), &QComboBox::activated, this, [this](int i) { view_->OnCasComboChanged(i); });
  connect(Combo(ComboId::kSatFilter), &QComboBox::activated, this, [this](int i) { view_->OnSatFilterChanged(i); });
  connect(Combo(ComboId::kTpFilter), &QComboBox::activated, this, [this](int i) { view_->OnTpFilterChanged(i); });
  // The view gets no index from the click; only the fact of the click is passed on.
  connect(tps_, &QAbstractItemView::clicked, this, [this] { view_->OnTpListClick(); });
  connect(channels_, &QWidget::customContextMenuRequested, this, &CVortanForm::ShowChannelMenu);
  // The channel list's keys and double-click, the drag and the drop.
  connect(channels_, &QAbstractItemView::doubleClicked, this,
          [this] { view_->OnChannelMenuCommand(ChanMenuItem::kEditChannel); });
  // The handler returns true for the three keys it acts on and false for every other key. Return
  // and Enter both edit, the same as a double-click.
  channels_->SetKeyHandler([this](int key) {
    switch (key) {
      case Qt::Key_Insert: view_->OnChannelMenuCommand(ChanMenuItem::kAddChannel); return true;
      case Qt::Key_Return:
      case Qt::Key_Enter: view_->OnChannelMenuCommand(ChanMenuItem::kEditChannel); return true;
      case Qt::Key_Delete: view_->OnChannelMenuCommand(ChanMenuItem::kDeleteChannel); return true;
      default: return false;
    }
  });
  ConnectChannelKeys();
  // The first callback runs when a drag starts; CutChanged redraws the rows the view now marks as
  // cut. The second gives the drop position to the view.
  channels_->SetOwner(
      [this] {
        view_->OnListBeginDrag(ListId::kChannels);
        channelModel_->CutChanged();
      },
      [this](int position) { view_->OnListDrop(ListId::kChannels, position); });
  connect(Button(ControlId::kFavoriteButton), &QAbstractButton::clicked, this, [this] { view_->OnFavoriteButton(); });
  connect(tps_, &QWidget::customContextMenuRequested, this, &CVortanForm::ShowTpMenu);
  ConnectTpAndSatelliteCommands();
}

// Menu items and shortcut keys go through here so the cut marks are redrawn. Double-click and the
// key handler call the view directly.
void CVortanForm::RunChannelCommand(ChanMenuItem item) {
  view_->OnChannelMenuCommand(item);
  // A cut changes no row but how the cut ones are drawn.
  channelModel_->CutChanged();
  channels_->viewport()->update();
}

// A key acts only if the view's popup state is shown, the item's index is inside the enabled
// vector and that entry is true. For example, Ctrl+V does nothing while paste is disabled.
void CVortanForm::ConnectChannelKeys() {
  // The popup's commands on their usual keys, while the channel list has the
  // focus; each acts only when the popup would offer it.
  struct Key {
    QKeySequence keys;
    ChanMenuItem item;
    const char* name;
  };
  for (const Key& k : {Key{QKeySequence(Qt::CTRL | Qt::Key_X), ChanMenuItem::kCutChannel, "channelCutKey"},
                       Key{QKeySequence(Qt::CTRL | Qt::Key_V), ChanMenuItem::kPasteChannel, "channelPasteKey"},
                       Key{QKeySequence(Qt::Key_F2), ChanMenuItem::kEditChannel, "channelEditKey"}}) {
    auto* a = new QAction(channels_);
    a->setObjectName(k.name);
    a->setShortcut(k.keys);
    a->setShortcutContext(Qt::WidgetShortcut);
    // Copied out because k refers into the initializer list, which is gone once the loop ends,
    // while the lambda runs later.
    const ChanMenuItem item = k.item;
    connect(a, &QAction::triggered, this, [this, item] {
      const ContextMenu state = view_->ChannelContextMenu();
      if (state.shown && size_t(item) < state.enabled.size() && state.enabled[size_t(item)]) RunChannelCommand(item);
    });
    channels_->addAction(a);
  }
  // Shift+F10 opens the popup as the Menu key does, at the current row.
  auto* menuKey = new QAction(channels_);
  menuKey->setObjectName("channelMenuKey");
  menuKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
  menuKey->setShortcutContext(Qt::WidgetShortcut);
  connect(menuKey, &QAction::triggered, this, [this] {
    // With no current row, the popup opens near the viewport's top-left corner, at (8, 8).
    const QModelIndex current = channels_->currentIndex();
    const QRect cell = current.isValid() ? channels_->visualRect(current) : QRect();
    ShowChannelMenu(cell.isValid() ? cell.center() : QPoint(8, 8));
  });
  channels_->addAction(menuKey);
}

void CVortanForm::InitialUpdate() { view_->OnInitialUpdate(); }

void CVortanForm::FitSatelliteButtons() {
  // The three share one width, the widest text's.
  const std::array<QAbstractButton*, 3> buttons{Button(ControlId::kSatAdd), Button(ControlId::kSatDelete),
                                                Button(ControlId::kSatEdit)};
  // The shared width is the widest text plus 16. Texts measuring 30, 44 and 28 pixels give all
  // three buttons a fixed width of 60.
  int width = 0;
  for (QAbstractButton* b : buttons) width = std::max(width, b->fontMetrics().horizontalAdvance(b->text()) + 16);
  for (QAbstractButton* b : buttons) b->setFixedWidth(width);
}

// The order matters. Texts are set first, so the button widths and column widths are measured on
// the new language; only then are the models told to redraw their headings and the view asked to
// reset its own texts.
void CVortanForm::Retranslate() {
  RetranslateTree(this);
  FitSatelliteButtons();
  // Headings are translated as they are drawn; their widths fit the new ones.
  ApplyFittedWidths(*channels_, ChannelList::Columns());
  ApplyFittedWidths(*tps_, tpModel_->Columns());
  channelModel_->HeadingsChanged();
  tpModel_->HeadingsChanged();
  view_->RetranslateTexts();
}

QWidget* CVortanForm::Control(ControlId id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

// qobject_cast gives null for anything that is not a button, such as a group box or a combo, and
// for an unregistered id.
QAbstractButton* CVortanForm::Button(ControlId id) const { return qobject_cast<QAbstractButton*>(Control(id)); }

QComboBox* CVortanForm::Combo(ComboId id) const {
  auto it = combos_.find(id);
  return it == combos_.end() ? nullptr : it->second;
}

// Any id other than kChannels means the TP list.
QTableView* CVortanForm::ListOf(ListId list) const { return list == ListId::kChannels ? channels_ : tps_; }

// The model takes the columns first, so the widths are fitted to the columns it now shows.
void CVortanForm::SetChannelColumns(const std::vector<ListColumn>& columns) {
  channelModel_->SetColumns(columns);
  ApplyFittedWidths(*channels_, columns);
}

void CVortanForm::ResetChannelList(int rowCount) { channelModel_->Reset(rowCount); }

void CVortanForm::RefreshChannelList() { channelModel_->Refresh(); }

void CVortanForm::FillTpList(const std::vector<ListColumn>& columns,
                             const std::vector<std::vector<std::string>>& rows) {
  tpModel_->Fill(columns, rows);
  ApplyFittedWidths(*tps_, columns);
}

// Rows outside the model are skipped. Adjacent rows are merged into one range: {2, 3, 4, 7, -1, 8}
// in a 10-row list gives ranges 2–4 and 7–8. Unsorted input still selects every row, only as more
// ranges.
void CVortanForm::SelectRows(ListId list, const std::vector<int>& rows) {
  QTableView* t = ListOf(list);
  QAbstractItemModel* m = t->model();
  QItemSelectionModel* sel = t->selectionModel();
  const int count = m->rowCount();
  const int lastColumn = std::max(0, m->columnCount() - 1);
  // Runs of adjacent rows become one range: selecting 8000 rows stays cheap.
  QItemSelection selection;
  int first = -1;
  // Starting prev at -2 keeps row 0 from counting as a continuation, because prev + 1 would be -1.
  int prev = -2;
  auto flush = [&] {
    if (first >= 0) selection.select(m->index(first, 0), m->index(prev, lastColumn));
  };
  for (int r : rows) {
    if (r < 0 || r >= count) continue;
    if (r != prev + 1) {
      flush();
      first = r;
    }
    prev = r;
  }
  flush();
  if (!selection.isEmpty()) {
    // Through the list itself, so that Shift with a key extends the
    // selection from this row, as after a click on it.
    const QModelIndex focus = selection.front().topLeft();
    // The current index is set before the selection, because the final ClearAndSelect then
    // replaces whatever setCurrentIndex selected by itself.
    t->setCurrentIndex(focus);
    t->scrollTo(focus);
  }
  // An empty selection clears the list's selection but leaves the current index where it was.
  sel->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Ranges can overlap, so sorting and removing duplicates gives each selected row once, in
// ascending order.
std::vector<int> CVortanForm::SelectedRows(ListId list) const {
  std::vector<int> out;
  for (const QItemSelectionRange& range : ListOf(list)->selectionModel()->selection())
    for (int r = range.top(); r <= range.bottom(); ++r) out.push_back(r);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// An unregistered combo is ignored. The filled combo shows no item until the view calls
// SelectComboItem.
void CVortanForm::FillCombo(ComboId combo, const std::vector<std::string>& items) {
  QComboBox* c = Combo(combo);
  if (c == nullptr) return;
  QStringList texts;
  texts.reserve(int(items.size()));
  for (const std::string& s : items) texts << Q(s);
  c->clear();
  c->addItems(texts);
  c->setCurrentIndex(-1);
}

void CVortanForm::SelectComboItem(ComboId combo, int index) {
  QComboBox* c = Combo(combo);
  if (c == nullptr) return;
  // An index out of range leaves the combo empty: asking for 5 in a 3-item combo sets -1.
  c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
}

// Checking goes straight to setChecked, and an exclusive group then unchecks the sibling itself.
// Unchecking the checked member of an exclusive group needs exclusivity turned off for a moment,
// or Qt keeps it checked.
void CVortanForm::SetCheck(ControlId control, bool checked) {
  QAbstractButton* b = Button(control);
  if (b == nullptr) return;
  QButtonGroup* group = b->group();
  // An exclusive group never lets its checked button go by itself.
  if (!checked && group != nullptr && group->exclusive() && b->isChecked()) {
    group->setExclusive(false);
    b->setChecked(false);
    group->setExclusive(true);
    return;
  }
  b->setChecked(checked);
}

// An unregistered id is ignored.
void CVortanForm::Enable(ControlId control, bool enabled) {
  if (QWidget* w = Control(control)) w->setEnabled(enabled);
}

// Group boxes get a title and buttons get their text; combos, lists and unregistered ids are left
// unchanged.
void CVortanForm::SetCaption(ControlId control, const std::string& text) {
  QWidget* w = Control(control);
  if (auto* g = qobject_cast<QGroupBox*>(w)) {
    g->setTitle(Q(text));
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    b->setText(Q(text));
  }
}

// The title goes to the top-level window, whatever it is, and the signal tells any listener.
void CVortanForm::SetWindowTitle(const std::string& text) {
  const QString title = Q(text);
  window()->setWindowTitle(title);
  emit TitleChanged(title);
}

MessageAnswer CVortanForm::ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons) {
  return modal_->ShowMessage(text, icon, buttons);
}

// A port-dialog model with a non-null pointer is diverted so the simulated receiver can be
// offered. Every other model, including a null port dialog, goes to the modal host.
DialogAnswer CVortanForm::RunDialog(DialogModel model) {
  if (auto* const* port = std::get_if<CComPortDlg*>(&model); port != nullptr && *port != nullptr)
    return RunPortDialog(**port);
  return modal_->RunDialog(model);
}

// The simulated receiver's name is added only when the list is editable. After OK, a choice of
// that translated name, trimmed, starts the receiver and replaces the text with its device path.
// If Start returns an empty path, its error is shown and the answer becomes Cancel.
DialogAnswer CVortanForm::RunPortDialog(CComPortDlg& dlg) {
  // The simulated receiver sits on a pseudo-terminal, so it is a device path
  // like the others and needs the editable list.
  const bool offerSim = CSimulatedReceiver::Supported() && dlg.Editable();
  if (offerSim) {
    std::vector<std::string> ports = dlg.Ports();
    ports.emplace_back(CSimulatedReceiver::tr(CSimulatedReceiver::kPortName).toStdString());
    dlg.InitPortList(std::move(ports));
  }
  const DialogAnswer answer = modal_->RunDialog(&dlg);
  // Cancel, or a dialog that offered no simulated receiver, returns the host's answer unchanged.
  if (answer != DialogAnswer::kOk || !offerSim) return answer;
  QString chosen = QString::fromStdString(dlg.PortText()).trimmed();
  if (chosen != CSimulatedReceiver::tr(CSimulatedReceiver::kPortName)) return answer;
  QString error;
  const QString path = sim_->Start(&error);
  if (path.isEmpty()) {
    modal_->ShowMessage(error.toStdString(), MessageIcon::kStop, MessageButtons::kOk);
    return DialogAnswer::kCancel;
  }
  dlg.SetPortText(path.toStdString());
  return DialogAnswer::kOk;
}

// Made on first use and parented to the form; every later transfer reuses it.
TransferUi* CVortanForm::TransferDialog() {
  if (transfer_ == nullptr) transfer_ = new CTransferDialog(this);
  return transfer_;
}

void CVortanForm::LinkChanged() {
  // The simulated receiver is stopped whenever the view reports no connection.
  if (!view_->Connected()) sim_->Stop();
}

std::optional<std::string> CVortanForm::AskOpenFile(const FileRequest& request) { return modal_->AskOpenFile(request); }

std::optional<std::string> CVortanForm::AskSaveFile(const FileRequest& request) { return modal_->AskSaveFile(request); }

SaveChangesAnswer CVortanForm::AskSaveChanges() { return modal_->AskSaveChanges(); }

// Returns null when the view shows no menu. Items kFav1 to kFav8 go into a submenu that is created
// on the first of them and named from state.favoriteTexts. After the receiver's own items come
// Move Up and Move Down, enabled by IsCommandEnabled.
std::unique_ptr<QMenu> CVortanForm::BuildChannelMenu() {
  const ContextMenu state = view_->ChannelContextMenu();
  if (!state.shown) return nullptr;
  auto menu = std::make_unique<QMenu>(this);
  menu->setObjectName("chanMenu");
  QMenu* favorites = nullptr;
  bool anyFavorite = false;
  const uint32_t favoritesOfAll = FavoritesOfSelection();
  for (int i = 0; i < kChanMenuItems; ++i) {
    const auto item = static_cast<ChanMenuItem>(i);
    // Both ends are inclusive, so i - kFav1 runs from 0 to 7 and indexes favoriteTexts and the
    // bits of favoritesOfAll.
    const bool favorite = i >= int(ChanMenuItem::kFav1) && i <= int(ChanMenuItem::kFav8);
    QString text = TrUiText(ChanMenuText(item));
    QMenu* into = menu.get();
    if (favorite) {
      // A name is shown as written: "&" would otherwise mark a mnemonic.
      text = Q(state.favoriteTexts[size_t(i - int(ChanMenuItem::kFav1))]).replace('&', "&&");
      if (favorites == nullptr) {
        favorites = menu->addMenu(tr("&Favorite..."));
        favorites->setObjectName("favoriteMenu");
      }
      into = favorites;
    }
    QAction* a = into->addAction(text);
    a->setData(i);
    const bool enabled = size_t(i) < state.enabled.size() && state.enabled[size_t(i)];
    a->setEnabled(enabled);
    if (favorite) {
      anyFavorite = anyFavorite || enabled;
      // Checked: every selected channel is in this list already.
      a->setCheckable(true);
      // With favoritesOfAll equal to 0b101, favourites 1 and 3 are checked, but only if they are
      // also enabled.
      a->setChecked(enabled && ((favoritesOfAll >> (i - int(ChanMenuItem::kFav1))) & 1u));
    }
    connect(a, &QAction::triggered, this, [this, item] { RunChannelCommand(item); });
    // Separators go into the main menu. The one after kFav8 therefore follows the submenu's entry,
    // not the last favourite.
    if (item == ChanMenuItem::kDeleteChannel || item == ChanMenuItem::kFav8 || item == ChanMenuItem::kUnlock ||
        item == ChanMenuItem::kReassignChannelNo || item == ChanMenuItem::kPasteChannel ||
        item == ChanMenuItem::kSortByProvider)
      menu->addSeparator();
  }
  // The submenu is disabled when none of its eight items is enabled.
  if (favorites != nullptr) favorites->setEnabled(anyFavorite);
  // Beyond the receiver's own popup: one row up or down among the shown ones.
  menu->addSeparator();
  // Qt shows the text after the tab as a shortcut hint; no shortcut is bound to this action here.
  QAction* up = menu->addAction(tr("&Move Up\tCtrl+Up"));
  up->setObjectName("chanMenuMoveUp");
  up->setEnabled(view_->IsCommandEnabled(kIdMoveUp));
  connect(up, &QAction::triggered, this, [this] { view_->OnMoveUp(); });
  QAction* down = menu->addAction(tr("Move Do&wn\tCtrl+Down"));
  down->setObjectName("chanMenuMoveDown");
  down->setEnabled(view_->IsCommandEnabled(kIdMoveDown));
  connect(down, &QAction::triggered, this, [this] { view_->OnMoveDown(); });
  return menu;
}

// The result starts with all eight list bits set and is ANDed with each selected channel's
// kFavMask. Masks 0b0110 and 0b0011 leave 0b0010, so only list 2. No selection, or a row that maps
// to a channel at or beyond kMaxChans, gives 0.
uint32_t CVortanForm::FavoritesOfSelection() const {
  const std::vector<int> rows = SelectedRows(ListId::kChannels);
  if (rows.empty()) return 0;
  uint32_t all = 0xFFu;
  const DbImage& image = view_->Image();
  for (int r : rows) {
    const uint16_t c = view_->ChannelOfRow(r);
    if (c >= kMaxChans) return 0;
    all &= image.ChanWordField(c, chw::kFavMask);
  }
  return all;
}

void CVortanForm::FocusFind() {
  // A later typed key replaces the selected search text.
  find_->setFocus(Qt::ShortcutFocusReason);
  find_->selectAll();
}

void CVortanForm::ShowChannelMenu(const QPoint& pos) {
  // The menu is deleted when exec returns. Its actions run their commands through the triggered
  // connections made in BuildChannelMenu.
  if (std::unique_ptr<QMenu> menu = BuildChannelMenu()) menu->exec(channels_->viewport()->mapToGlobal(pos));
}

// Built on the stack on each request. Each action's data holds its item index, which is read back
// once exec returns. Dismissing the menu returns null and runs nothing.
void CVortanForm::ShowTpMenu(const QPoint& pos) {
  const ContextMenu state = view_->TpContextMenu();
  if (!state.shown) return;
  QMenu menu(this);
  menu.setObjectName("tpMenu");
  for (int i = 0; i < kTpMenuItems; ++i) {
    QAction* a = menu.addAction(TrUiText(TpMenuText(static_cast<TpMenuItem>(i))));
    a->setData(i);
    a->setEnabled(size_t(i) < state.enabled.size() && state.enabled[size_t(i)]);
    // The separator sets the items after delete apart from the ones above.
    if (static_cast<TpMenuItem>(i) == TpMenuItem::kDeleteTp) menu.addSeparator();
  }
  // The command runs once the menu has closed, so its dialogs stand alone.
  if (QAction* chosen = menu.exec(tps_->viewport()->mapToGlobal(pos)))
    view_->OnTpMenuCommand(static_cast<TpMenuItem>(chosen->data().toInt()));
}

void CVortanForm::ConnectTpAndSatelliteCommands() {
  // The TP list's own keys and double-click; the view decides by delivery
  // type (nothing for DVB-T).
  tps_->installEventFilter(new KeyCommands(tps_, [this](int key) {
    if (key == Qt::Key_Insert)
      view_->OnTpMenuCommand(TpMenuItem::kAddTp);
    else if (key == Qt::Key_Delete)
      view_->OnTpMenuCommand(TpMenuItem::kDeleteTp);
    else
      return false;
    return true;
  }));
  connect(tps_, &QAbstractItemView::doubleClicked, this, [this] { view_->OnTpMenuCommand(TpMenuItem::kEditTp); });
  connect(Button(ControlId::kSatAdd), &QAbstractButton::clicked, this, [this] { view_->OnSatAdd(); });
  connect(Button(ControlId::kSatDelete), &QAbstractButton::clicked, this, [this] { view_->OnSatDelete(); });
  connect(Button(ControlId::kSatEdit), &QAbstractButton::clicked, this, [this] { view_->OnSatEdit(); });
}

}  // namespace pelagor
