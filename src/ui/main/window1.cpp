// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "ui/main/window1.h"

#include <QCloseEvent>
#include <QDialog>
#include <QPointer>
#include <array>
#include <iterator>
#include <memory>
#include <string_view>

#include "app/menu_bar.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/edge_locks.h"
#include "platform/errors.h"
#include "platform/screen_geometry.h"
#include "ui/dialogs/dialog_window.h"

using platform::Canvas;
using platform::Graphics;

namespace {

// The size of the content area the controls' positions and locks refer to.
constexpr QSize kDesignSize(700, 580);
constexpr QSize kMinimumSize(400, 500);
constexpr QSize kMaximumSize(32000, 32000);

// The open main window; cleared when it closes.
QPointer<Window1>& openWindow() {
  static QPointer<Window1> window;
  return window;
}

using PaintHandler = void (Window1::*)(Canvas&, Graphics&);
using MouseDownHandler = bool (Window1::*)(Canvas&, std::int64_t, std::int64_t);
using CanvasHandler = void (Window1::*)(Canvas&);

struct CanvasSpec {
  const char* name;
  const char* parent;  // nullptr: the window
  QRect bounds;        // window coordinates, at the design size
  platform::Edges locks;
  const char* tooltip;  // nullptr: none
  PaintHandler paint;
  MouseDownHandler mouseDown;
  CanvasHandler open = nullptr;
  CanvasHandler mouseEnter = nullptr;
  CanvasHandler mouseExit = nullptr;
  CanvasHandler resize = nullptr;
};

constexpr const char* kPanel = "ControlBackgroundCanvas";
constexpr platform::Edges kNoLocks{};

// The thirteen canvases in creation order.
// clang-format off
constexpr CanvasSpec kCanvases[] = {
    {"ControlBackgroundCanvas", nullptr, {14, 9, 362, 108}, kNoLocks, nullptr,
     &Window1::ControlBackgroundCanvas_Paint, &Window1::ControlBackgroundCanvas_MouseDown},
    {"PaddleSizeIndicator", kPanel, {58, 52, 80, 32}, kNoLocks, "Paddle Size Indicator/Switch",
     &Window1::PaddleSizeIndicator_Paint, &Window1::PaddleSizeIndicator_MouseDown},
    {"BallSizeIndicator", kPanel, {144, 52, 32, 32}, kNoLocks, "Ball Size Indicator/Switch",
     &Window1::BallSizeIndicator_Paint, &Window1::BallSizeIndicator_MouseDown},
    {"ColorIndicator", kPanel, {182, 52, 25, 32}, kNoLocks, "Random Color Combination Switch",
     &Window1::ColorIndicator_Paint, &Window1::ColorIndicator_MouseDown},
    {"MessageArea", kPanel, {20, 89, 349, 20}, kNoLocks, nullptr,
     &Window1::MessageArea_Paint, &Window1::MessageArea_MouseDown},
    {"MultiIndicator", kPanel, {213, 52, 25, 32}, kNoLocks, "Solid or MultiColor Pellorin Switch",
     &Window1::MultiIndicator_Paint, &Window1::MultiIndicator_MouseDown},
    {"ScoreIndicator", kPanel, {128, 15, 185, 32}, kNoLocks, "Score Indicator",
     &Window1::ScoreIndicator_Paint, &Window1::ScoreIndicator_MouseDown,
     &Window1::ScoreIndicator_Open},
    {"BallsIndicator", kPanel, {20, 15, 102, 32}, kNoLocks, "Balls Remaining Indicator",
     &Window1::BallsIndicator_Paint, &Window1::BallsIndicator_MouseDown},
    {"SpeedIndicator", kPanel, {20, 52, 32, 32}, kNoLocks, "Speed Indicator/Switch",
     &Window1::SpeedIndicator_Paint, &Window1::SpeedIndicator_MouseDown},
    {"DesignIndicator", kPanel, {244, 52, 69, 32}, kNoLocks, "Design Indicator/Switch",
     &Window1::DesignIndicator_Paint, &Window1::DesignIndicator_MouseDown},
    {"BonusIndicator", kPanel, {319, 15, 50, 69}, kNoLocks, "Bonus Indicator",
     &Window1::BonusIndicator_Paint, &Window1::BonusIndicator_MouseDown},
    {"StretchableIndicator", nullptr, {381, 9, 299, 108}, {true, true, true, false},
     "Nothing  Indicator",
     &Window1::StretchableIndicator_Paint, &Window1::StretchableIndicator_MouseDown},
    {"GameArea", nullptr, {14, 129, 666, 436}, {true, true, true, true}, nullptr,
     &Window1::GameArea_Paint, &Window1::GameArea_MouseDown, nullptr,
     &Window1::GameArea_MouseEnter, &Window1::GameArea_MouseExit, &Window1::GameArea_Resize},
};
// clang-format on

// The place of a canvas in creation order, and so in the window's cache.
// Evaluated only while compiling: an unknown name is a compile error.
consteval std::size_t canvasIndex(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kCanvases); ++i) {
    if (name == kCanvases[i].name) return i;
  }
  throw "no canvas of that name";
}

// The cache index of each canvas's parent; kNoParent for the window.
constexpr std::size_t kNoParent = std::size(kCanvases);
consteval std::array<std::size_t, std::size(kCanvases)> parentIndices() {
  std::array<std::size_t, std::size(kCanvases)> parents{};
  for (std::size_t i = 0; i < std::size(kCanvases); ++i) {
    parents[i] = kCanvases[i].parent ? canvasIndex(kCanvases[i].parent) : kNoParent;
  }
  return parents;
}
constexpr auto kParentIndex = parentIndices();

// A cached control, or the error its name lookup would give once it is gone.
template <typename Control>
Control* require(const QPointer<Control>& control, const char* name) {
  if (!control) throw platform::NilObjectException(std::string("no control named ") + name);
  return control.data();
}

}  // namespace

Window1::Window1() {
  // Closing the main window releases it.
  setAttribute(Qt::WA_DeleteOnClose);
  content_ = new QWidget(this);
  setCentralWidget(content_);
  locks_ = new platform::EdgeLocks(content_, kDesignSize);
}

Window1& Window1::instance() {
  if (Window1* open = openWindow().data()) return *open;
  // Modal windows belong to the open main window.
  dialogs::setModalOwner([]() -> QWidget* { return openInstance(); });
  // Nothing is kept of a window whose building fails.
  std::unique_ptr<Window1> window(new Window1);
  window->build();
  openWindow() = window.release();
  return *openWindow();
}

Window1* Window1::openInstance() {
  return openWindow().data();
}

void Window1::build() {
  Layout();
  CreateControls();
  AddMenuHandlers(this);
  BindWindowEvents();
  // Open handlers run once every control exists, in creation order, and the
  // window's own open event after them; all before the first paint.
  for (std::size_t i = 0; i < canvases_.size(); ++i) {
    require(canvases_[i], kCanvases[i].name)->open();
  }
  Event_Open();
  show();
  // Read after the window is asked onto the screen, so that it appears
  // sooner; still before the first paint and the first brick hit.
  ScoreDigitPicts.fetchAll();
  PelloriaSounds.fetchAll();
}

void Window1::Layout() {
  setMenuBar(MenuBar1::instance());
  // The platform's quit closes the main window, so that its close steps run.
  platform::connectHandler(menuItem(QStringLiteral("FileQuit")), &QAction::triggered, this,
                           [this] { close(); });

  setWindowTitle(QStringLiteral("Pelloria Pro"));
  content_->setMinimumSize(kMinimumSize);
  content_->setMaximumSize(kMaximumSize);
  const int bar = menuBarHeight();
  setMinimumSize(kMinimumSize.width(), kMinimumSize.height() + bar);
  setMaximumSize(kMaximumSize.width(), kMaximumSize.height() + bar);
  // The design size, made smaller where the screen is (at a large scale):
  // the window shows before the stored bounds are applied.
  const QRect area = platform::availableAreaAt(QPoint());
  const QSize size =
      platform::fitWithin(QRect(area.topLeft(), kDesignSize), surroundings(), area, kMinimumSize)
          .size();
  resize(size.width(), size.height() + bar);
}

void Window1::CreateControls() {
  CreateControls0();
}

void Window1::CreateControls0() {
  static_assert(std::size(kCanvases) == std::tuple_size_v<decltype(canvases_)>);
  for (std::size_t i = 0; i < std::size(kCanvases); ++i) {
    const CanvasSpec& spec = kCanvases[i];
    QWidget* parent = spec.parent ? require(canvases_[kParentIndex[i]], spec.parent) : content_;
    auto* canvas = new Canvas(parent);
    platform::registerControl(canvas, QString::fromLatin1(spec.name));
    canvases_[i] = canvas;

    // Positions are given in window coordinates, also for the panes that lie
    // on the panel.
    canvas->setGeometry(spec.bounds.translated(-parent->mapTo(content_, QPoint(0, 0))));
    const platform::Edges& l = spec.locks;
    if (l.left || l.top || l.right || l.bottom) locks_->lock(canvas, l);
    if (spec.tooltip) canvas->setToolTip(QString::fromUtf8(spec.tooltip));

    canvas->onPaint = [this, h = spec.paint](Canvas& c, Graphics& g) { (this->*h)(c, g); };
    // A click belongs to the pane it lands on: it never travels on to the
    // panel or window beneath. So the handler's answer (false: the click is
    // not claimed) is not passed on: a press the canvas leaves unaccepted
    // goes on to its parent in Qt, which would run the panel's handler too.
    canvas->onMouseDown = [this, h = spec.mouseDown](Canvas& c, int x, int y) {
      (this->*h)(c, x, y);
      return true;
    };
    if (spec.open) canvas->onOpen = [this, h = spec.open](Canvas& c) { (this->*h)(c); };
    if (spec.mouseEnter) {
      canvas->onMouseEnter = [this, h = spec.mouseEnter](Canvas& c) { (this->*h)(c); };
    }
    if (spec.mouseExit) {
      canvas->onMouseExit = [this, h = spec.mouseExit](Canvas& c) { (this->*h)(c); };
    }
    if (spec.resize) canvas->onResize = [this, h = spec.resize](Canvas& c) { (this->*h)(c); };
  }
  // The game area paints every one of its pixels (frame and background), so
  // nothing beneath it is painted first: a ball step then costs only its
  // own few squares.
  GameArea()->setAttribute(Qt::WA_OpaquePaintEvent);

  auto* timer = new platform::TimerControl(this);
  platform::registerControl(timer, QStringLiteral("MyTimer"));
  timer_ = timer;
  timer->setMode(platform::TimerControl::Multiple);
  timer->setPeriod(1000);
  timer->setEnabled(true);
  timer->onAction = [this](platform::TimerControl& t) { MyTimer_Action(t); };
}

void Window1::Event_Open() {
  initializestuff();
  StartTheTimer();
}

void Window1::closeEvent(QCloseEvent* event) {
  // The close handler runs once, however many ways the close arrives (the
  // close box, Quit, the platform's quit closing every window).
  if (!closing_) {
    closing_ = true;
    platform::atTheEdge([this] {
      // The steps that wait end where they wait: nothing of them runs after
      // the close, and the ended game's entry is filed before the save.
      endAllSteps();
      Event_Close();
    });
  }
  QMainWindow::closeEvent(event);
  if (!event->isAccepted()) return;
  if (openWindow() == this) openWindow() = nullptr;
  // Its modal windows (a dialog, a message) end with it, so that whatever
  // waits on one sees the close.
  for (QDialog* dialog : findChildren<QDialog*>()) {
    if (dialog->isVisible()) dialog->done(QDialog::Rejected);
  }
}

// ---- Control accessors ---------------------------------------------------

// The controls are cached when they are made: the tick reaches them on every
// step.
#define PELLORIA_CANVAS_ACCESSOR(Name)                \
  Canvas* Window1::Name() const {                     \
    constexpr std::size_t index = canvasIndex(#Name); \
    return require(canvases_[index], #Name);          \
  }

PELLORIA_CANVAS_ACCESSOR(ControlBackgroundCanvas)
PELLORIA_CANVAS_ACCESSOR(PaddleSizeIndicator)
PELLORIA_CANVAS_ACCESSOR(BallSizeIndicator)
PELLORIA_CANVAS_ACCESSOR(ColorIndicator)
PELLORIA_CANVAS_ACCESSOR(MessageArea)
PELLORIA_CANVAS_ACCESSOR(MultiIndicator)
PELLORIA_CANVAS_ACCESSOR(ScoreIndicator)
PELLORIA_CANVAS_ACCESSOR(BallsIndicator)
PELLORIA_CANVAS_ACCESSOR(SpeedIndicator)
PELLORIA_CANVAS_ACCESSOR(DesignIndicator)
PELLORIA_CANVAS_ACCESSOR(BonusIndicator)
PELLORIA_CANVAS_ACCESSOR(StretchableIndicator)
PELLORIA_CANVAS_ACCESSOR(GameArea)

#undef PELLORIA_CANVAS_ACCESSOR

platform::TimerControl* Window1::MyTimer() const {
  return require(timer_, "MyTimer");
}

// ---- Menu-item accessors -------------------------------------------------

QAction* Window1::menuItem(const QString& name) const {
  auto* bar = qobject_cast<MenuBar1*>(menuWidget());
  if (!bar) throw platform::NilObjectException("the main window has no menu bar");
  return bar->item(name);
}

#define PELLORIA_MENU_ITEM_ACCESSOR(Name)   \
  QAction* Window1::Name() const {          \
    return menuItem(QStringLiteral(#Name)); \
  }

PELLORIA_MENU_ITEM_ACCESSOR(HelpMenu)
PELLORIA_MENU_ITEM_ACCESSOR(AboutItem)
PELLORIA_MENU_ITEM_ACCESSOR(HelpPelloriaProHelp)
PELLORIA_MENU_ITEM_ACCESSOR(SoundMenu)
PELLORIA_MENU_ITEM_ACCESSOR(SoundEditLosingPhrases)
PELLORIA_MENU_ITEM_ACCESSOR(SoundEditWinningPhrases)
PELLORIA_MENU_ITEM_ACCESSOR(UntitledSeparator3)
PELLORIA_MENU_ITEM_ACCESSOR(SoundSoundOffOn)
PELLORIA_MENU_ITEM_ACCESSOR(ColorMenu)
PELLORIA_MENU_ITEM_ACCESSOR(ColorEditColor)
PELLORIA_MENU_ITEM_ACCESSOR(BallMenu)
PELLORIA_MENU_ITEM_ACCESSOR(BallHuge)
PELLORIA_MENU_ITEM_ACCESSOR(BallLarge)
PELLORIA_MENU_ITEM_ACCESSOR(BallSmall)
PELLORIA_MENU_ITEM_ACCESSOR(BallTiny)
PELLORIA_MENU_ITEM_ACCESSOR(PaddleMenu)
PELLORIA_MENU_ITEM_ACCESSOR(PaddleHuge)
PELLORIA_MENU_ITEM_ACCESSOR(PaddleLarge)
PELLORIA_MENU_ITEM_ACCESSOR(PaddleSmall)
PELLORIA_MENU_ITEM_ACCESSOR(PaddleTiny)
PELLORIA_MENU_ITEM_ACCESSOR(SpeedMenu)
PELLORIA_MENU_ITEM_ACCESSOR(SpeedFaster)
PELLORIA_MENU_ITEM_ACCESSOR(SpeedFast)
PELLORIA_MENU_ITEM_ACCESSOR(SpeedSlow)
PELLORIA_MENU_ITEM_ACCESSOR(SpeedSlower)
PELLORIA_MENU_ITEM_ACCESSOR(EditMenu)
PELLORIA_MENU_ITEM_ACCESSOR(EditPreferences)
PELLORIA_MENU_ITEM_ACCESSOR(AboutMenuItem)
PELLORIA_MENU_ITEM_ACCESSOR(EditSelectAll)
PELLORIA_MENU_ITEM_ACCESSOR(UntitledMenu0)
PELLORIA_MENU_ITEM_ACCESSOR(EditClear)
PELLORIA_MENU_ITEM_ACCESSOR(EditPaste)
PELLORIA_MENU_ITEM_ACCESSOR(EditCopy)
PELLORIA_MENU_ITEM_ACCESSOR(EditCut)
PELLORIA_MENU_ITEM_ACCESSOR(UntitledMenu1)
PELLORIA_MENU_ITEM_ACCESSOR(EditUndo)
PELLORIA_MENU_ITEM_ACCESSOR(FileMenu)
PELLORIA_MENU_ITEM_ACCESSOR(FileQuit)
PELLORIA_MENU_ITEM_ACCESSOR(UntitledSeparator2)
PELLORIA_MENU_ITEM_ACCESSOR(FileResetWindowPosition)
PELLORIA_MENU_ITEM_ACCESSOR(FileVisitAmazon)
PELLORIA_MENU_ITEM_ACCESSOR(FileVisitAuthorsWebSite)
PELLORIA_MENU_ITEM_ACCESSOR(UntitledSeparator0)
PELLORIA_MENU_ITEM_ACCESSOR(FileDisplayHighScores)
PELLORIA_MENU_ITEM_ACCESSOR(UntitledSeparator)
PELLORIA_MENU_ITEM_ACCESSOR(FileNew4PaddleGame)
PELLORIA_MENU_ITEM_ACCESSOR(FileNew2PaddleGame)
PELLORIA_MENU_ITEM_ACCESSOR(FileNew1PaddleGame)

#undef PELLORIA_MENU_ITEM_ACCESSOR

// ---- Bounds of the content area ------------------------------------------

int Window1::menuBarHeight() const {
  QWidget* bar = menuWidget();
  return bar ? bar->sizeHint().height() : 0;
}

int Window1::Left() const {
  return geometry().x();
}
int Window1::Top() const {
  return geometry().y() + menuBarHeight();
}
int Window1::Width() const {
  return geometry().width();
}
int Window1::Height() const {
  return geometry().height() - menuBarHeight();
}

void Window1::setContentGeometry(const QRect& bounds) {
  const int bar = menuBarHeight();
  setGeometry(bounds.x(), bounds.y() - bar, bounds.width(), bounds.height() + bar);
}

void Window1::placeOnScreen(const QRect& bounds) {
  setContentGeometry(platform::fitWithin(bounds, surroundings(),
                                         platform::availableAreaAt(bounds.center()), kMinimumSize));
}

QMargins Window1::surroundings() const {
  const QRect frame = frameGeometry();
  const QRect inner = geometry();
  return QMargins(inner.left() - frame.left(), inner.top() - frame.top() + menuBarHeight(),
                  frame.right() - inner.right(), frame.bottom() - inner.bottom());
}

void Window1::setLeft(int left) {
  setContentGeometry(QRect(left, Top(), Width(), Height()));
}
void Window1::setTop(int top) {
  setContentGeometry(QRect(Left(), top, Width(), Height()));
}
void Window1::setWidth(int width) {
  setContentGeometry(QRect(Left(), Top(), width, Height()));
}
void Window1::setHeight(int height) {
  setContentGeometry(QRect(Left(), Top(), Width(), height));
}
