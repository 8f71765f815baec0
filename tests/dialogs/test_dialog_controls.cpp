// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QStyleOption>
#include <QtTest>
#include <functional>

#include "app/pelloria_pro.h"
#include "dialogs/dialog_test_support.h"
#include "platform/errors.h"
#include "support/game_fixture.h"
#include "support/test_main.h"
#include "ui/dialogs/about_window.h"
#include "ui/dialogs/color_window.h"
#include "ui/dialogs/get_high_name_window.h"
#include "ui/dialogs/help_window.h"
#include "ui/dialogs/high_score_window.h"
#include "ui/dialogs/phrase_editor.h"
#include "ui/dialogs/pref_window.h"
#include "ui/main/window1.h"

using pelloria::test::GameFixture;
using pelloria::test::ScriptedModals;

namespace {

// A control accessor called on the open window of its class (built if need be).
using Accessor = std::function<QObject*()>;

// Wraps a member-function pointer into an Accessor that looks up Window::instance() each time it
// is called, so it always reaches the window open then and builds one if none is. Owner may be a
// base class of Window, as PhraseEditor is for GoodOnesWindow and BadOnesWindow; only Window is
// given, and Owner and Control are deduced.
template <typename Window, typename Owner, typename Control>
Accessor on(Control* (Owner::*accessor)() const) {
  // The control is handed back as a QObject pointer, so Control must derive from QObject.
  return [accessor]() -> QObject* { return (Window::instance().*accessor)(); };
}

// White text in the application's palette while it lives.
class LightText {
 public:
  // The palette in force before is kept so the destructor can put it back; only WindowText is
  // changed to white.
  LightText() : before_(QApplication::palette()) {
    QPalette light = before_;
    light.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(light);
  }
  ~LightText() { QApplication::setPalette(before_); }
  // Copying is deleted, so the old palette is restored exactly once.
  LightText(const LightText&) = delete;
  LightText& operator=(const LightText&) = delete;

 private:
  QPalette before_;
};

// Opens a window as the game does (a modal one in its own event loop) and
// gives the control that has the keyboard focus once it is shown and active:
// its name, followed by " (not shown)" when the style is not told to draw
// that focus, or what holds the focus instead.
template <typename Window>
QString focusOnOpening(bool modal) {
  Window& window = Window::instance();
  // Stays this way if look never runs, for instance when the modal loop never starts.
  QString focus = QStringLiteral("(window never shown)");
  const auto look = [&focus, &window] {
    // The focus follows the activation, which the window system reports.
    const auto focusIn = [&window] {
      // Focus counts only when it sits on a widget inside this window; focus on a widget in
      // another window is reported apart.
      const QWidget* widget = QApplication::focusWidget();
      return widget && widget->window() == &window;
    };
    // Activation is waited for first, because the focus follows it.
    if (!QTest::qWaitForWindowActive(&window)) {
      focus = QStringLiteral("(not active)");
    } else if (!QTest::qWaitFor(focusIn, 1000)) {
      // Tells focus held by some other window apart from no focus anywhere.
      focus = QApplication::focusWidget() ? QStringLiteral("(another window)")
                                          : QStringLiteral("(none)");
    } else {
      QWidget* widget = QApplication::focusWidget();
      QStyleOption option;
      // initFrom fills the state from the widget: State_HasFocus when it has the focus, and
      // State_KeyboardFocusChange when its window is set to show keyboard focus; the focus counts
      // as shown only with both.
      option.initFrom(widget);
      const bool shown = option.state.testFlag(QStyle::State_HasFocus) &&
                         option.state.testFlag(QStyle::State_KeyboardFocusChange);
      focus = widget->objectName() + (shown ? QString() : QStringLiteral(" (not shown)"));
    }
  };
  if (modal) {
    ScriptedModals scripted;
    // The zero timer, tied to the window, fires once showModally's event loop is running;
    // done(Rejected) then ends that loop so showModally returns.
    QTimer::singleShot(0, &window, [&] {
      look();
      window.done(QDialog::Rejected);
    });
    dialogs::showModally(window);
  } else {
    // A modeless window returns at once, so it is looked at directly and then closed.
    dialogs::showModeless(window);
    look();
    window.close();
  }
  return focus;
}

using FocusOnOpening = QString (*)(bool);

// Uses a window as the player may: shown, painted, and its buttons pressed.
template <typename Window>
void showPaintAndPress(Window& window, const QList<QPushButton*>& buttons) {
  ScriptedModals scripted;
  window.show();
  // grab renders the window into a pixmap, so its painting code runs even before the window system
  // exposes it.
  window.grab();
  for (QPushButton* button : buttons) {
    // released() is checked before each press, so once a button has ended the window the later
    // buttons are not pressed.
    if (!window.released()) QTest::mouseClick(button, Qt::LeftButton);
  }
  // A window that no button ended is closed as rejected.
  if (!window.released()) window.done(QDialog::Rejected);
}

using UseWindow = std::function<void(GameFixture&)>;

}  // namespace

// Registering these types lets them serve as QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(Accessor)
Q_DECLARE_METATYPE(FocusOnOpening)
Q_DECLARE_METATYPE(UseWindow)

class DialogControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { pelloria::test::closeTopLevelDialogs(); }

  // Every accessor gives the control made under its own name on its own
  // window; once that control is deleted it gives none but the error a
  // missing control raises.
  void accessorsGiveTheControlOfTheirName_data() {
    QTest::addColumn<Accessor>("accessor");
    QTest::addColumn<QString>("name");
    // Each row is named "window.control", such as "About.Canvas1".
    const auto row = [](const char* window, const char* name, const Accessor& accessor) {
      QTest::addRow("%s.%s", window, name) << accessor << QString::fromLatin1(name);
    };
    row("About", "Canvas1", on<AboutWindow>(&AboutWindow::Canvas1));
    row("About", "Canvas2", on<AboutWindow>(&AboutWindow::Canvas2));
    row("About", "PushButton1", on<AboutWindow>(&AboutWindow::PushButton1));
    row("About", "StaticText1", on<AboutWindow>(&AboutWindow::StaticText1));
    row("About", "StaticText2", on<AboutWindow>(&AboutWindow::StaticText2));

    row("Color", "DemoArea", on<ColorWindow>(&ColorWindow::DemoArea));
    row("Color", "CancelButton", on<ColorWindow>(&ColorWindow::CancelButton));
    row("Color", "SaveButton", on<ColorWindow>(&ColorWindow::SaveButton));
    row("Color", "PelloriaColor", on<ColorWindow>(&ColorWindow::PelloriaColor));
    row("Color", "BallColor", on<ColorWindow>(&ColorWindow::BallColor));
    row("Color", "PaddleColor", on<ColorWindow>(&ColorWindow::PaddleColor));
    row("Color", "BackgroundColor", on<ColorWindow>(&ColorWindow::BackgroundColor));
    row("Color", "MultiColorCheck", on<ColorWindow>(&ColorWindow::MultiColorCheck));

    row("Name", "PushButton2", on<GetHighNameWindow>(&GetHighNameWindow::PushButton2));
    row("Name", "StaticText1", on<GetHighNameWindow>(&GetHighNameWindow::StaticText1));
    row("Name", "StaticText2", on<GetHighNameWindow>(&GetHighNameWindow::StaticText2));
    row("Name", "NameText", on<GetHighNameWindow>(&GetHighNameWindow::NameText));
    row("Name", "Canvas1", on<GetHighNameWindow>(&GetHighNameWindow::Canvas1));

    row("Help", "PushButton1", on<HelpWindow>(&HelpWindow::PushButton1));
    row("Help", "TextArea1", on<HelpWindow>(&HelpWindow::TextArea1));
    row("Help", "Canvas1", on<HelpWindow>(&HelpWindow::Canvas1));
    row("Help", "CategoryList", on<HelpWindow>(&HelpWindow::CategoryList));

    row("HighScore", "Canvas1", on<HighScoreWindow>(&HighScoreWindow::Canvas1));
    row("HighScore", "Canvas2", on<HighScoreWindow>(&HighScoreWindow::Canvas2));
    row("HighScore", "PushButton1", on<HighScoreWindow>(&HighScoreWindow::PushButton1));
    row("HighScore", "StaticText1", on<HighScoreWindow>(&HighScoreWindow::StaticText1));
    row("HighScore", "PaddleTypeMenu", on<HighScoreWindow>(&HighScoreWindow::PaddleTypeMenu));
    row("HighScore", "Canvas3", on<HighScoreWindow>(&HighScoreWindow::Canvas3));
    row("HighScore", "ScoreList", on<HighScoreWindow>(&HighScoreWindow::ScoreList));
    row("HighScore", "ClearButton", on<HighScoreWindow>(&HighScoreWindow::ClearButton));

    row("Pref", "PushButton1", on<PrefWindow>(&PrefWindow::PushButton1));
    row("Pref", "PushButton2", on<PrefWindow>(&PrefWindow::PushButton2));
    row("Pref", "StaticText1", on<PrefWindow>(&PrefWindow::StaticText1));
    row("Pref", "Canvas1", on<PrefWindow>(&PrefWindow::Canvas1));
    row("Pref", "ThrottlePopUpMenu", on<PrefWindow>(&PrefWindow::ThrottlePopUpMenu));

    // One editor class serves both phrase lists: the winning one stands for both.
    row("GoodOnes", "Canvas1", on<GoodOnesWindow>(&PhraseEditor::Canvas1));
    row("GoodOnes", "Canvas2", on<GoodOnesWindow>(&PhraseEditor::Canvas2));
    row("GoodOnes", "StaticText1", on<GoodOnesWindow>(&PhraseEditor::StaticText1));
    row("GoodOnes", "StaticText2", on<GoodOnesWindow>(&PhraseEditor::StaticText2));
    row("GoodOnes", "NewPhraseText", on<GoodOnesWindow>(&PhraseEditor::NewPhraseText));
    row("GoodOnes", "AddButton", on<GoodOnesWindow>(&PhraseEditor::AddButton));
    row("GoodOnes", "PhraseListBox", on<GoodOnesWindow>(&PhraseEditor::PhraseListBox));
    row("GoodOnes", "SpeakButton", on<GoodOnesWindow>(&PhraseEditor::SpeakButton));
    row("GoodOnes", "DeleteButton", on<GoodOnesWindow>(&PhraseEditor::DeleteButton));
    row("GoodOnes", "DeleteAllButton", on<GoodOnesWindow>(&PhraseEditor::DeleteAllButton));
    row("GoodOnes", "RestoreButton", on<GoodOnesWindow>(&PhraseEditor::RestoreButton));
    row("GoodOnes", "SaveButton", on<GoodOnesWindow>(&PhraseEditor::SaveButton));
    row("GoodOnes", "CancelButton", on<GoodOnesWindow>(&PhraseEditor::CancelButton));
  }
  void accessorsGiveTheControlOfTheirName() {
    QFETCH(Accessor, accessor);
    QFETCH(QString, name);
    GameFixture f;
    f.window();

    // The first call builds the window if none is open.
    QObject* control = accessor();
    QVERIFY(control);
    QCOMPARE(control->objectName(), name);
    // The control's direct parent must be the dialog window itself, not some widget inside it.
    auto* window = qobject_cast<dialogs::DialogWindow*>(control->parent());
    QVERIFY(window);
    // The one control of that name on its window.
    QCOMPARE(window->findChildren<QObject*>(name), QList<QObject*>{control});

    // Deleting the control removes it from its window; the next accessor call passes only if it
    // throws platform::NilObjectException.
    delete control;
    QVERIFY_THROWS_EXCEPTION(platform::NilObjectException, accessor());
  }

  // A modal window belongs to the open main window, so that it stays in
  // front of it and goes with it; About and Help stand on their own beside it.
  void modalWindowsBelongToTheMainWindow_data() {
    QTest::addColumn<Accessor>("control");
    QTest::addColumn<bool>("modal");
    QTest::newRow("Color") << on<ColorWindow>(&ColorWindow::SaveButton) << true;
    QTest::newRow("Name") << on<GetHighNameWindow>(&GetHighNameWindow::NameText) << true;
    QTest::newRow("HighScore") << on<HighScoreWindow>(&HighScoreWindow::ScoreList) << true;
    QTest::newRow("Pref") << on<PrefWindow>(&PrefWindow::PushButton1) << true;
    QTest::newRow("GoodOnes") << on<GoodOnesWindow>(&PhraseEditor::SaveButton) << true;
    QTest::newRow("BadOnes") << on<BadOnesWindow>(&PhraseEditor::SaveButton) << true;
    QTest::newRow("About") << on<AboutWindow>(&AboutWindow::PushButton1) << false;
    QTest::newRow("Help") << on<HelpWindow>(&HelpWindow::PushButton1) << false;
  }
  void modalWindowsBelongToTheMainWindow() {
    QFETCH(Accessor, control);
    QFETCH(bool, modal);
    GameFixture f;
    Window1& main = f.window();

    // window() walks up from the control to its top-level window, which is checked to be the
    // dialog.
    QWidget* window = qobject_cast<QWidget*>(control())->window();
    QVERIFY(qobject_cast<dialogs::DialogWindow*>(window));
    // Modal windows have the main window as parent; About and Help have none.
    QCOMPARE(window->parentWidget(), modal ? &main : nullptr);
  }

  // Once the main window is gone, a modal window stands on its own.
  void aModalWindowWithoutTheMainWindowStandsAlone() {
    GameFixture f;
    f.window();
    // The main window is deleted before PrefWindow is first asked for, so the window built next
    // has no main window to take as parent.
    delete Window1::openInstance();

    QCOMPARE(PrefWindow::instance().parentWidget(), nullptr);
  }

  // Every window opens with the keyboard on a control, its first field or
  // else its default button, and shows that focus before any Tab.
  void theKeyboardStartsOnAControl_data() {
    QTest::addColumn<FocusOnOpening>("open");
    QTest::addColumn<bool>("modal");
    QTest::addColumn<QString>("control");
    QTest::newRow("About") << &focusOnOpening<AboutWindow> << false << "PushButton1";
    QTest::newRow("Color") << &focusOnOpening<ColorWindow> << true << "SaveButton";
    QTest::newRow("Name") << &focusOnOpening<GetHighNameWindow> << true << "NameText";
    QTest::newRow("Help") << &focusOnOpening<HelpWindow> << false << "CategoryList";
    QTest::newRow("HighScore") << &focusOnOpening<HighScoreWindow> << true << "PushButton1";
    QTest::newRow("Pref") << &focusOnOpening<PrefWindow> << true << "ThrottlePopUpMenu";
    QTest::newRow("GoodOnes") << &focusOnOpening<GoodOnesWindow> << true << "NewPhraseText";
    QTest::newRow("BadOnes") << &focusOnOpening<BadOnesWindow> << true << "NewPhraseText";
  }
  void theKeyboardStartsOnAControl() {
    QFETCH(FocusOnOpening, open);
    QFETCH(bool, modal);
    QFETCH(QString, control);
    GameFixture f;
    Window1& main = f.window();
    // The main window is made active first, so the dialog opened next has to take activation over
    // from it.
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));

    // open is the focusOnOpening instance chosen by the row, and modal picks the way it is shown.
    QCOMPARE(open(modal), control);
  }

  // A window used while no main window is open makes none: it shows,
  // paints and acts without the main window's parts.
  void noMainWindowIsMadeForAWindow_data() {
    QTest::addColumn<UseWindow>("use");
    QTest::newRow("About") << UseWindow([](GameFixture&) {
      AboutWindow& w = AboutWindow::instance();
      showPaintAndPress(w, {w.PushButton1()});
    });
    QTest::newRow("Color, one colour") << UseWindow([](GameFixture&) {
      ColorWindow& w = ColorWindow::instance();
      showPaintAndPress(w, {w.BallColor(), w.SaveButton()});
    });
    QTest::newRow("Color, many colours") << UseWindow([](GameFixture&) {
      ColorWindow& w = ColorWindow::instance();
      // Checked before showing, so painting takes the random brick colours.
      w.MultiColorCheck()->setChecked(true);
      showPaintAndPress(w, {w.SaveButton()});
    });
    QTest::newRow("Name") << UseWindow([](GameFixture&) {
      GetHighNameWindow& w = GetHighNameWindow::instance();
      // A name is typed in before PushButton2 is pressed.
      w.NameText()->setText(QStringLiteral("Zed"));
      showPaintAndPress(w, {w.PushButton2()});
    });
    QTest::newRow("Help") << UseWindow([](GameFixture&) {
      HelpWindow& w = HelpWindow::instance();
      showPaintAndPress(w, {w.PushButton1()});
    });
    QTest::newRow("HighScore, cleared") << UseWindow([](GameFixture& f) {
      // One Yes answer is queued on the fixture's alerts before Clear is pressed; only this row
      // uses the fixture.
      f.platform.alerts.answers.enqueue(platform::Answer::Yes);
      HighScoreWindow& w = HighScoreWindow::instance();
      // The second paddle type is chosen before clearing.
      w.PaddleTypeMenu()->setCurrentIndex(1);
      showPaintAndPress(w, {w.ClearButton(), w.PushButton1()});
    });
    QTest::newRow("Pref") << UseWindow([](GameFixture&) {
      PrefWindow& w = PrefWindow::instance();
      showPaintAndPress(w, {w.PushButton2()});
    });
    QTest::newRow("GoodOnes") << UseWindow([](GameFixture&) {
      GoodOnesWindow& w = GoodOnesWindow::instance();
      showPaintAndPress(w, {w.SaveButton()});
    });
    QTest::newRow("BadOnes") << UseWindow([](GameFixture&) {
      BadOnesWindow& w = BadOnesWindow::instance();
      showPaintAndPress(w, {w.CancelButton()});
    });
  }
  void noMainWindowIsMadeForAWindow() {
    QFETCH(UseWindow, use);
    GameFixture f;
    // f.window() is not called, so no main window is open when the window is used.
    QVERIFY(!Window1::openInstance());

    use(f);

    QVERIFY(!Window1::openInstance());
    // Every top-level widget is checked too, in case a main window exists that openInstance does
    // not report.
    for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<Window1*>(w));
  }

  // These labels keep black text under a style whose text is light.
  void labelTextIsBlackWhateverTheStyle_data() {
    QTest::addColumn<Accessor>("label");
    QTest::newRow("About.StaticText1") << on<AboutWindow>(&AboutWindow::StaticText1);
    QTest::newRow("About.StaticText2") << on<AboutWindow>(&AboutWindow::StaticText2);
    QTest::newRow("Name.StaticText1") << on<GetHighNameWindow>(&GetHighNameWindow::StaticText1);
    QTest::newRow("Name.StaticText2") << on<GetHighNameWindow>(&GetHighNameWindow::StaticText2);
    QTest::newRow("HighScore.StaticText1") << on<HighScoreWindow>(&HighScoreWindow::StaticText1);
    QTest::newRow("Pref.StaticText1") << on<PrefWindow>(&PrefWindow::StaticText1);
  }
  void labelTextIsBlackWhateverTheStyle() {
    QFETCH(Accessor, label);
    GameFixture f;
    f.window();
    // The light palette stays set until the end of the test, and the label is only fetched after
    // it is in place.
    const LightText light;

    auto* text = qobject_cast<QLabel*>(label());
    QVERIFY(text);
    // Under white application text the label's own palette still gives black for WindowText.
    QCOMPARE(text->palette().color(QPalette::WindowText), QColor(Qt::black));
  }
};

PELLORIA_TEST_MAIN_WITH_APP(DialogControlsTest, PelloriaPro)
#include "test_dialog_controls.moc"
