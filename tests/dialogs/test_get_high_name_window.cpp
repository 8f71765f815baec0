// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "app/pelloria_pro.h"
#include "app/zt_mod.h"
#include "dialogs/dialog_test_support.h"
#include "support/game_fixture.h"
#include "support/game_kind_icon.h"
#include "support/modal_driver.h"
#include "support/test_main.h"
#include "ui/dialogs/get_high_name_window.h"
#include "ui/dialogs/high_score_window.h"

using pelloria::test::GameFixture;
using pelloria::test::ModalDriver;

namespace {

GetHighNameWindow* asNameDialog(QWidget* w) {
  return qobject_cast<GetHighNameWindow*>(w);
}

// A step that types a name and presses OK.
ModalDriver::Step typeAndConfirm(const QString& name) {
  return [name](QWidget* w) {
    GetHighNameWindow* d = asNameDialog(w);
    if (!d) return false;
    d->NameText()->setText(name);
    QTest::mouseClick(d->PushButton2(), Qt::LeftButton);
    return true;
  };
}

}  // namespace

class GetHighNameWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void windowAndControls() {
    pelloria::test::DesignedFont designedFont;
    GameFixture f;
    f.window();
    GetHighNameWindow& d = GetHighNameWindow::instance();
    QCOMPARE(d.windowTitle(), QStringLiteral("New High Score Dialog"));
    QCOMPARE(d.size(), QSize(450, 200));
    QCOMPARE(d.minimumSize(), QSize(450, 200));
    QCOMPARE(d.maximumSize(), QSize(450, 200));
    QCOMPARE(pelloria::test::titleBarOf(d.windowFlags()), QStringLiteral("dialog: title"));

    QCOMPARE(d.PushButton2()->geometry(), QRect(339, 160, 69, 20));
    QCOMPARE(d.PushButton2()->text(), QStringLiteral("OK"));
    QVERIFY(d.PushButton2()->isDefault());
    QCOMPARE(d.StaticText1()->geometry(), QRect(96, 14, 312, 64));
    QCOMPARE(d.StaticText1()->text(),
             QStringLiteral("Congratulations! You've Got a New High Score!\n\n"
                            "Please enter your name..."));
    QCOMPARE(d.StaticText2()->geometry(), QRect(20, 91, 63, 20));
    QCOMPARE(d.StaticText2()->text(), QStringLiteral("Name:"));
    QCOMPARE(d.NameText()->geometry(), QRect(95, 90, 313, 22));
    QVERIFY(d.NameText()->inputMask().isEmpty());
    QCOMPARE(d.Canvas1()->geometry(), QRect(20, 14, 64, 64));
    QVERIFY(&GetHighNameWindow::instance() == &d);
  }

  void acceptanceTest_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("one blank") << QStringLiteral(" ") << false;
    QTest::newRow("fifteen blanks") << QString(15, QLatin1Char(' ')) << false;
    QTest::newRow("one letter") << QStringLiteral("a") << true;
    QTest::newRow("letter after a blank") << QStringLiteral(" a") << true;
    QTest::newRow("a tab is a name character") << QStringLiteral("\t") << true;
    QTest::newRow("fifteen characters") << QStringLiteral("ABCDEFGHIJKLMNO") << true;
    QTest::newRow("sixteen characters") << QStringLiteral("ABCDEFGHIJKLMNOP") << false;
  }
  void acceptanceTest() {
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(GetHighNameWindow::checkhightext(text), accepted);
  }

  // A name from elsewhere (the account's, at a close) as the field would
  // keep it: whole characters within the record's 15 bytes, or nothing when
  // what is left would not be accepted.
  void acceptableName_data() {
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("kept");
    QTest::newRow("short") << QStringLiteral("Zed") << QStringLiteral("Zed");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blanks") << QStringLiteral("   ") << QString();
    QTest::newRow("long") << QStringLiteral("Alexander Hamilton")
                          << QStringLiteral("Alexander Hamil");
    QTest::newRow("accents to 15 bytes") << QStringLiteral("Zo\u00eb \u00c5ngstr\u00f6m-Berg")
                                         << QStringLiteral("Zo\u00eb \u00c5ngstr\u00f6m");
    QTest::newRow("a combining accent that does not fit")
        << QStringLiteral("abcdefghijklmne\u0301") << QStringLiteral("abcdefghijklmn");
  }
  void acceptableName() {
    QFETCH(QString, wanted);
    QFETCH(QString, kept);
    QCOMPARE(GetHighNameWindow::acceptableName(wanted), kept);
  }

  // A rejected name beeps and leaves the dialog open with its text; an
  // accepted one, leading blank included, is stored as typed.
  void okKeepsTheDialogUntilTheNameIsAcceptable() {
    GameFixture f;
    f.window();
    ZTMod::ps.thedefname.Set(QString());
    int beepsWhileOpen = -1;
    QString textAfterBlanks;
    bool openAfterBlanks = false;
    QString prefilled = QStringLiteral("?");

    ModalDriver modal;
    modal.then([&](QWidget* w) {
      GetHighNameWindow* d = asNameDialog(w);
      if (!d) return false;
      prefilled = d->NameText()->text();
      QTest::mouseClick(d->PushButton2(), Qt::LeftButton);  // empty
      d->NameText()->setText(QStringLiteral("   "));
      QTest::keyClick(d->NameText(), Qt::Key_Return);  // Return is OK too
      beepsWhileOpen = f.platform.alerts.beeps;
      textAfterBlanks = d->NameText()->text();
      openAfterBlanks = d->isVisible();
      return true;
    });
    modal.then(typeAndConfirm(QStringLiteral(" Zed")));
    GetHighNameWindow::instance().ShowModal();

    QCOMPARE(prefilled, QString());
    QCOMPARE(beepsWhileOpen, 2);
    QCOMPARE(textAfterBlanks, QStringLiteral("   "));
    QVERIFY(openAfterBlanks);
    QCOMPARE(f.platform.alerts.beeps, 2);
    QCOMPARE(ZTMod::ps.thedefname.Get(), QStringLiteral(" Zed"));
    QVERIFY(f.platform.alerts.messages.isEmpty());
    QCOMPARE(GetHighNameWindow::openInstance(), nullptr);
    QVERIFY(modal.unexpected.isEmpty());
  }

  void fifteenCharactersTypedAndNoMore() {
    GameFixture f;
    f.window();
    ZTMod::ps.thedefname.Set(QString());
    QString shown;
    ModalDriver modal;
    modal.then([&](QWidget* w) {
      GetHighNameWindow* d = asNameDialog(w);
      if (!d) return false;
      QTest::keyClicks(d->NameText(), QStringLiteral("ABCDEFGHIJKLMNOP"));
      shown = d->NameText()->text();
      QTest::keyClick(d->NameText(), Qt::Key_Return);
      return true;
    });
    GetHighNameWindow::instance().ShowModal();
    QCOMPARE(shown, QStringLiteral("ABCDEFGHIJKLMNO"));
    QCOMPARE(ZTMod::ps.thedefname.Get(), QStringLiteral("ABCDEFGHIJKLMNO"));
    QCOMPARE(f.platform.alerts.beeps, 0);
  }

  // The field takes no more than the record's 15-byte name slot keeps:
  // typing refuses a character that would not fit whole, a paste stops
  // before the first one and keeps the text after the cursor. At game over
  // the record and the high-score table then show the name as the field did.
  void nameIsKeptAsShown_data() {
    QTest::addColumn<QString>("before");  // the field's text as it opens
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    for (const bool pasted : {false, true}) {
      const char* way = pasted ? "pasted" : "typed";
      QTest::addRow("accented letters, %s", way)
          << QString() << 0 << pasted << QStringLiteral("Ünïcödé Nämé ÄÖ")
          << QStringLiteral("Ünïcödé Nä");
      QTest::addRow("CJK and an emoji, %s", way)
          << QString() << 0 << pasted << QStringLiteral("Zoë 日本😀abcdefg")
          << QStringLiteral("Zoë 日本😀");
      // Twelve bytes: the emoji's four do not fit, a letter after it does.
      QTest::addRow("an emoji over the end, %s", way)
          << QStringLiteral("abcdefghijkl") << 12 << pasted << QStringLiteral("😀x")
          << (pasted ? QStringLiteral("abcdefghijkl") : QStringLiteral("abcdefghijklx"));
      // A limit counted in UTF-16 units would keep half of the emoji.
      QTest::addRow("an emoji as the fifteenth character, %s", way)
          << QStringLiteral("abcdefghijklmn") << 14 << pasted << QStringLiteral("😀")
          << QStringLiteral("abcdefghijklmn");
      // A letter with its combining accent (e, U+0301: three bytes) is kept
      // or dropped whole: at the limit it goes with the letter.
      QTest::addRow("an accented letter over the end, %s", way)
          << QStringLiteral("abcdefghijklm") << 13 << pasted << QStringLiteral("e\u0301")
          << QStringLiteral("abcdefghijklm");
      QTest::addRow("a letter with two accents to the end, %s", way)
          << QStringLiteral("abcdefghij") << 10 << pasted << QStringLiteral("e\u0301\u0323")
          << QStringLiteral("abcdefghije\u0301\u0323");
      // A flag is two regional indicators of four bytes each.
      QTest::addRow("a flag over the end, %s", way)
          << QStringLiteral("abcdefgh") << 8 << pasted << QStringLiteral("🇫🇷")
          << QStringLiteral("abcdefgh");
      QTest::addRow("a flag to the end, %s", way)
          << QStringLiteral("abcdefg") << 7 << pasted << QStringLiteral("🇫🇷")
          << QStringLiteral("abcdefg🇫🇷");
      // 8 + 3 + 8 bytes: the second flag would end at byte 19.
      QTest::addRow("flags and an accent, %s", way)
          << QString() << 0 << pasted << QStringLiteral("🇫🇷e\u0301🇩🇪")
          << QStringLiteral("🇫🇷e\u0301");
    }
    // A limit of fifteen UTF-16 units would cut the pasted letter from its
    // accent, and keep the letter.
    QTest::newRow("an accented letter as the fifteenth character, pasted")
        << QStringLiteral("abcdefghijklmn") << 14 << true << QStringLiteral("e\u0301")
        << QStringLiteral("abcdefghijklmn");
    // Pasted inside the text: the characters after the cursor stay, the
    // flag in the paste goes whole.
    QTest::newRow("a flag pasted between letters")
        << QStringLiteral("abcdefgh") << 4 << true << QStringLiteral("x🇫🇷")
        << QStringLiteral("abcdxefgh");
    QTest::newRow("pasted between letters")
        << QStringLiteral("Zoë") << 1 << true << QStringLiteral("日本日本日本")
        << QStringLiteral("Z日本日oë");
    QTest::newRow("blanks typed") << QString() << 0 << false << QStringLiteral(" A  B ")
                                  << QStringLiteral(" A  B ");
  }
  void nameIsKeptAsShown() {
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(bool, pasted);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    GameFixture f;
    Window1& w = f.window();
    ZTMod::ps.thedefname.Set(before);
    // The last ball of a 1-paddle game is lost with a score for rank 1.
    w.optionnum = 0;
    w.setlohiscore();
    w.score = 500;
    w.numballs = 0;
    w.goflag = 1;

    QString field;
    QString row;
    ModalDriver modal;
    modal.then([&](QWidget* window) {
      GetHighNameWindow* d = asNameDialog(window);
      if (!d) return false;
      d->NameText()->setCursorPosition(cursor);
      if (pasted) {
        pelloria::test::pasteInto(d->NameText(), input);
      } else {
        pelloria::test::typeInto(d->NameText(), input);
      }
      field = d->NameText()->text();
      QTest::mouseClick(d->PushButton2(), Qt::LeftButton);
      return true;
    });
    modal.then([&](QWidget* window) {
      auto* table = qobject_cast<HighScoreWindow*>(window);
      if (!table) return false;
      const QList<QTreeWidgetItem*> selected = table->ScoreList()->selectedItems();
      if (selected.size() == 1) row = selected.first()->text(1);
      QTest::mouseClick(table->PushButton1(), Qt::LeftButton);
      return true;
    });
    f.run(w.dooops());
    QVERIFY(modal.unexpected.isEmpty());

    QCOMPARE(field, shown);
    QCOMPARE(row, shown);
    // The name's slot and the new entry's (the first of the 1-paddle table)
    // in the record's image: the name's bytes, then zeros.
    QByteArray slot = shown.toUtf8();
    slot.append(15 - slot.size(), '\0');
    const QByteArray image = ZTMod::ps.stringValue();
    QCOMPARE(image.mid(5050, 15), slot);
    QCOMPARE(image.mid(5564, 15), slot);
  }

  // Neither Escape nor a close request ends the dialog.
  void escapeAndCloseDoNothing() {
    GameFixture f;
    f.window();
    ZTMod::ps.thedefname.Set(QStringLiteral("Kept"));
    bool openAfterEscape = false;
    bool openAfterClose = false;
    ModalDriver modal;
    modal.then([&](QWidget* w) {
      GetHighNameWindow* d = asNameDialog(w);
      if (!d) return false;
      d->NameText()->setText(QStringLiteral("Typed"));
      QTest::keyClick(d, Qt::Key_Escape);
      openAfterEscape = d->isVisible();
      d->close();
      openAfterClose = d->isVisible();
      QTest::mouseClick(d->PushButton2(), Qt::LeftButton);
      return true;
    });
    GetHighNameWindow::instance().ShowModal();
    QVERIFY(openAfterEscape);
    QVERIFY(openAfterClose);
    QCOMPARE(ZTMod::ps.thedefname.Get(), QStringLiteral("Typed"));
  }

  // Each showing is a fresh dialog that offers the last accepted name.
  void opensWithTheLastAcceptedName() {
    GameFixture f;
    f.window();
    ZTMod::ps.thedefname.Set(QStringLiteral("Pat"));
    QStringList offered;
    ModalDriver modal;
    for (const QString& next : {QStringLiteral("Lee"), QStringLiteral("Kim")}) {
      modal.then([&offered, next](QWidget* w) {
        GetHighNameWindow* d = asNameDialog(w);
        if (!d) return false;
        offered.append(d->NameText()->text());
        d->NameText()->setText(next);
        QTest::mouseClick(d->PushButton2(), Qt::LeftButton);
        return true;
      });
    }
    GetHighNameWindow::instance().ShowModal();
    GetHighNameWindow::instance().ShowModal();
    QCOMPARE(offered, QStringList({QStringLiteral("Pat"), QStringLiteral("Lee")}));
    QCOMPARE(ZTMod::ps.thedefname.Get(), QStringLiteral("Kim"));
  }

  // The kind of the game that ended, whatever game was chosen since.
  void iconFollowsTheGameKind_data() {
    QTest::addColumn<int>("ended");
    QTest::addColumn<int>("optionnum");
    QTest::addColumn<int>("expectedIcon");  // 0 ztp1, 1 ztp2, 2 ztp4
    QTest::newRow("1 paddle") << 0 << 0 << 0;
    QTest::newRow("2 paddles") << 1 << 1 << 1;
    QTest::newRow("4 paddles") << 2 << 2 << 2;
    QTest::newRow("1 paddle, a 4-paddle game chosen since") << 0 << 2 << 0;
    QTest::newRow("2 paddles, a 1-paddle game chosen since") << 1 << 0 << 1;
  }
  void iconFollowsTheGameKind() {
    QFETCH(int, ended);
    QFETCH(int, optionnum);
    QFETCH(int, expectedIcon);
    GameFixture f;
    f.window().TheMostRecentHighSlot = ended;
    f.window().optionnum = optionnum;
    GetHighNameWindow& d = GetHighNameWindow::instance();
    // The icon drawn the same way over the canvas's own background.
    QCOMPARE(pelloria::test::gameKindIconShown(*d.Canvas1(), d.palette().color(QPalette::Window)),
             expectedIcon);
  }
};

PELLORIA_TEST_MAIN_WITH_APP(GetHighNameWindowTest, PelloriaPro)
#include "test_get_high_name_window.moc"
