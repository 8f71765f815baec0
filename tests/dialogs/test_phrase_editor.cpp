// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The winning- and losing-phrase editors.
#include <QFile>
#include <QPointer>
#include <QtTest>

#include "app/menu_bar.h"
#include "dialogs/dialog_test_support.h"
#include "support/game_fixture.h"
#include "support/test_main.h"
#include "ui/dialogs/phrase_editor.h"

using pelloria::test::GameFixture;

namespace {

// Where each editor keeps its phrases in the record and in the file.
struct Side {
  const char* item;
  const char* title;
  const char* caption;
  ZTMod::TextArray<50, 50> ZTMod::ThePrefsStruct::*phrases;
  std::int32_t ZTMod::ThePrefsStruct::*count;
  int phrasesOffset;  // slot i at phrasesOffset + 50 * i
  int countOffset;
  const std::array<QString, 25>* defaults;
};

const Side kWinning{"SoundEditWinningPhrases",
                    "Edit Winning Phrases Dialog",
                    "Winning Phrases are randomly chosen and spoken when a game is won.",
                    &ZTMod::ThePrefsStruct::winphrases,
                    &ZTMod::ThePrefsStruct::numwinphrases,
                    50,
                    42,
                    &ZTMod::defgoodones};
const Side kLosing{"SoundEditLosingPhrases",
                   "Edit Losing Phrases Dialog",
                   "Losing Phrases are randomly chosen and spoken when a game is lost.",
                   &ZTMod::ThePrefsStruct::losephrases,
                   &ZTMod::ThePrefsStruct::numlosephrases,
                   2550,
                   46,
                   &ZTMod::defbadones};

PhraseEditor& editorOf(const Side* side) {
  if (side == &kWinning) return GoodOnesWindow::instance();
  return BadOnesWindow::instance();
}

// The editor of that side, shown beside the test.
PhraseEditor& shownEditor(const Side* side) {
  PhraseEditor& w = editorOf(side);
  w.show();
  return w;
}

// Fills the record with phrases "P0", "P1", ... and the count.
void storePhrases(const Side* side, int count) {
  for (int i = 0; i < 50; ++i) {
    (ZTMod::ps.*side->phrases).Set(i, i < count ? QStringLiteral("P%1").arg(i) : QString());
  }
  ZTMod::ps.*side->count = count;
}

QStringList recordPhrases(const Side* side) {
  QStringList all;
  for (int i = 0; i < 50; ++i) all.append((ZTMod::ps.*side->phrases).Get(i));
  return all;
}

QStringList rows(PhraseEditor& w) {
  QStringList texts;
  for (int i = 0; i < w.PhraseListBox()->count(); ++i) {
    texts.append(w.PhraseListBox()->item(i)->text());
  }
  return texts;
}

// Enabled states of Add, Delete, Speak, Delete all and Save, in that order.
QList<bool> states(PhraseEditor& w) {
  return {w.AddButton()->isEnabled(), w.DeleteButton()->isEnabled(), w.SpeakButton()->isEnabled(),
          w.DeleteAllButton()->isEnabled(), w.SaveButton()->isEnabled()};
}

void click(QPushButton* button) {
  QTest::mouseClick(button, Qt::LeftButton);
}

QByteArray prefsFile() {
  QFile file(App()->prefsFilePath());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes of one phrase slot of the file, up to the first zero.
QByteArray fileSlot(const Side* side, int i) {
  const QByteArray slot = prefsFile().mid(side->phrasesOffset + 50 * i, 50);
  return slot.left(slot.indexOf('\0') < 0 ? 50 : slot.indexOf('\0'));
}

void addSides() {
  QTest::addColumn<const Side*>("side");
}

PhraseEditor* openEditorOf(const Side* side) {
  if (side == &kWinning) return GoodOnesWindow::openInstance();
  return BadOnesWindow::openInstance();
}

}  // namespace

Q_DECLARE_METATYPE(const Side*)

class PhraseEditorTest : public QObject {
  Q_OBJECT

  std::unique_ptr<GameFixture> fixture_;

 private slots:
  void init() {
    fixture_ = std::make_unique<GameFixture>();
    fixture_->window();
    QFile::remove(App()->prefsFilePath());
  }
  void cleanup() {
    pelloria::test::closeTopLevelDialogs();
    fixture_.reset();
  }

  void layout_data() {
    addSides();
    QTest::newRow("winning") << &kWinning;
    QTest::newRow("losing") << &kLosing;
  }
  void layout() {
    pelloria::test::DesignedFont designedFont;
    QFETCH(const Side*, side);
    PhraseEditor& w = editorOf(side);
    QCOMPARE(w.windowTitle(), QString::fromLatin1(side->title));
    QCOMPARE(w.StaticText1()->text(), QString::fromLatin1(side->caption));
    QCOMPARE(w.minimumSize(), QSize(600, 400));
    QCOMPARE(w.maximumSize(), QSize(600, 400));
    const struct {
      QWidget* control;
      QRect bounds;
      const char* text;
    } controls[] = {
        {w.Canvas1(), {20, 14, 32, 32}, nullptr},
        {w.Canvas2(), {64, 17, 29, 29}, nullptr},
        {w.StaticText1(), {105, 14, 475, 20}, nullptr},
        {w.StaticText2(), {20, 58, 100, 20}, "Enter Phrase:"},
        {w.NewPhraseText(), {132, 56, 336, 22}, ""},
        {w.AddButton(), {480, 58, 80, 20}, "Add"},
        {w.PhraseListBox(), {20, 90, 370, 290}, nullptr},
        {w.SpeakButton(), {402, 90, 178, 20}, "Speak the phrase"},
        {w.DeleteButton(), {402, 122, 178, 20}, "Delete the phrase"},
        {w.DeleteAllButton(), {402, 154, 178, 20}, "Delete all phrases"},
        {w.RestoreButton(), {402, 186, 178, 20}, "Restore Default Phrases"},
        {w.SaveButton(), {500, 322, 80, 20}, "Save"},
        {w.CancelButton(), {500, 354, 80, 20}, "Cancel"},
    };
    for (const auto& c : controls) {
      QCOMPARE(c.control->geometry(), c.bounds);
      if (c.text) QCOMPARE(c.control->property("text").toString(), QString::fromLatin1(c.text));
    }
  }

  // 25 rows: row 0 selected; all but Add enabled until something is typed.
  void enabledStatesWith25Rows() {
    storePhrases(&kWinning, 25);
    PhraseEditor& w = shownEditor(&kWinning);
    QCOMPARE(w.PhraseListBox()->count(), 25);
    QCOMPARE(w.PhraseListBox()->selectedRow(), 0);
    QCOMPARE(states(w), (QList<bool>{false, true, true, true, true}));
    QTest::keyClick(w.NewPhraseText(), Qt::Key_Space);  // a single blank is a phrase
    QCOMPARE(states(w), (QList<bool>{true, true, true, true, true}));
    click(w.AddButton());
    QCOMPARE(rows(w).last(), QStringLiteral(" "));
    QTest::keyClick(w.NewPhraseText(), Qt::Key_Backspace);
    QVERIFY(!w.AddButton()->isEnabled());
    QVERIFY(w.RestoreButton()->isEnabled());
    QVERIFY(w.CancelButton()->isEnabled());
  }

  // 50 rows: Add stays off whatever is typed, until a row goes.
  void enabledStatesWith50Rows() {
    storePhrases(&kLosing, 50);
    PhraseEditor& w = shownEditor(&kLosing);
    QTest::keyClicks(w.NewPhraseText(), QStringLiteral("one more"));
    QCOMPARE(states(w), (QList<bool>{false, true, true, true, true}));
    click(w.DeleteButton());
    QCOMPARE(w.PhraseListBox()->count(), 49);
    QVERIFY(w.AddButton()->isEnabled());
    click(w.AddButton());
    QCOMPARE(w.PhraseListBox()->count(), 50);
    QVERIFY(!w.AddButton()->isEnabled());
  }

  // No rows: only Add (with text), Restore and Cancel remain.
  void enabledStatesWithNoRows() {
    storePhrases(&kWinning, 0);
    PhraseEditor& w = shownEditor(&kWinning);
    QCOMPARE(w.PhraseListBox()->count(), 0);
    QCOMPARE(states(w), (QList<bool>{false, false, false, false, false}));
    QTest::keyClicks(w.NewPhraseText(), QStringLiteral("x"));
    QCOMPARE(states(w), (QList<bool>{true, false, false, false, false}));
  }

  // One row is enough to save; deleting it leaves nothing to save, and
  // adding one brings Save back.
  void enabledStatesWithOneRow() {
    storePhrases(&kLosing, 1);
    PhraseEditor& w = shownEditor(&kLosing);
    QCOMPARE(w.PhraseListBox()->count(), 1);
    QCOMPARE(states(w), (QList<bool>{false, true, true, true, true}));
    click(w.DeleteButton());
    QCOMPARE(states(w), (QList<bool>{false, false, false, false, false}));
    QTest::keyClicks(w.NewPhraseText(), QStringLiteral("Only one"));
    click(w.AddButton());
    QCOMPARE(w.PhraseListBox()->count(), 1);
    QCOMPARE(states(w), (QList<bool>{true, true, true, true, true}));
  }

  // Delete all follows the selection: with rows but none selected it is off.
  void deleteAllFollowsTheSelection() {
    storePhrases(&kWinning, 5);
    PhraseEditor& w = shownEditor(&kWinning);
    w.PhraseListBox()->clearSelection();
    QCOMPARE(states(w), (QList<bool>{false, false, false, false, true}));
  }

  // A click anywhere in the list leaves a row selected: Speak, Delete and
  // Delete all stay enabled.
  void playerCannotClearTheSelection_data() { pelloria::test::clicksAwayFromTheSelection_data(); }
  void playerCannotClearTheSelection() {
    QFETCH(QString, way);
    storePhrases(&kWinning, 3);
    PhraseEditor& w = shownEditor(&kWinning);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.PhraseListBox()->setCurrentRow(1);

    pelloria::test::clickAwayFromTheSelection(w.PhraseListBox(), 1, way);

    QCOMPARE(w.PhraseListBox()->selectedRow(), 1);
    QCOMPARE(states(w), (QList<bool>{false, true, true, true, true}));
  }

  void selectionAfterDelete_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("selectedAfter");
    QTest::newRow("last row") << 4 << 3 << QStringList{"P0", "P1", "P2"} << 2;
    QTest::newRow("middle row") << 4 << 1 << QStringList{"P0", "P2", "P3"} << 1;
    QTest::newRow("first row") << 4 << 0 << QStringList{"P1", "P2", "P3"} << 0;
    QTest::newRow("only row") << 1 << 0 << QStringList{} << -1;
  }
  void selectionAfterDelete() {
    QFETCH(int, count);
    QFETCH(int, selected);
    QFETCH(QStringList, left);
    QFETCH(int, selectedAfter);
    storePhrases(&kLosing, count);
    PhraseEditor& w = shownEditor(&kLosing);
    w.PhraseListBox()->setCurrentRow(selected);
    click(w.DeleteButton());
    QCOMPARE(rows(w), left);
    QCOMPARE(w.PhraseListBox()->selectedRow(), selectedAfter);
    if (left.isEmpty()) QCOMPARE(states(w), (QList<bool>{false, false, false, false, false}));
  }

  // Add appends the text as typed, selects the new row and shows the end of
  // the list; the field keeps its text, so a second Add repeats it. Return
  // adds; it never saves.
  void addAppendsAndShowsTheEnd() {
    storePhrases(&kWinning, 30);
    PhraseEditor& w = shownEditor(&kWinning);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.PhraseListBox()->setCurrentRow(4);
    QTest::keyClicks(w.NewPhraseText(), QStringLiteral("  Again!"));
    click(w.AddButton());
    QTest::keyClick(w.NewPhraseText(), Qt::Key_Return);
    QCOMPARE(w.PhraseListBox()->count(), 32);
    QCOMPARE(rows(w).mid(30), (QStringList{"  Again!", "  Again!"}));
    QCOMPARE(w.PhraseListBox()->selectedItems().size(), 1);
    QCOMPARE(w.PhraseListBox()->selectedRow(), 31);
    QListWidget* list = w.PhraseListBox();
    QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(31))));
    QVERIFY(w.isVisible());
    QCOMPARE(GoodOnesWindow::openInstance(), &w);
    QVERIFY(!QFile::exists(App()->prefsFilePath()));
  }

  void restoreThenSave_data() {
    addSides();
    QTest::newRow("winning") << &kWinning;
    QTest::newRow("losing") << &kLosing;
  }
  // The 25 defaults in order, the other slots empty, the file written.
  void restoreThenSave() {
    QFETCH(const Side*, side);
    storePhrases(side, 40);
    PhraseEditor& w = shownEditor(side);
    click(w.RestoreButton());
    QCOMPARE(w.PhraseListBox()->count(), 25);
    QCOMPARE(w.PhraseListBox()->selectedRow(), 0);
    QCOMPARE(ZTMod::ps.*side->count, 40);  // nothing stored before Save
    click(w.SaveButton());

    QStringList expected(side->defaults->begin(), side->defaults->end());
    while (expected.size() < 50) expected.append(QString());
    QCOMPARE(recordPhrases(side), expected);
    QCOMPARE(ZTMod::ps.*side->count, 25);
    const QByteArray file = prefsFile();
    QCOMPARE(file.size(), 6607);
    QCOMPARE(int(file[side->countOffset]), 25);
    QCOMPARE(fileSlot(side, 24), (*side->defaults)[24].toUtf8());
    QCOMPARE(fileSlot(side, 25), QByteArray());
  }

  // Save with 3 rows after 30 stored: the rest of the slots are emptied.
  void saveFewerThanStored() {
    storePhrases(&kWinning, 30);
    PhraseEditor& w = shownEditor(&kWinning);
    w.PhraseListBox()->setCurrentRow(3);
    for (int i = 0; i < 27; ++i) click(w.DeleteButton());
    QCOMPARE(rows(w), (QStringList{"P0", "P1", "P2"}));
    click(w.SaveButton());
    QStringList expected = {"P0", "P1", "P2"};
    while (expected.size() < 50) expected.append(QString());
    QCOMPARE(recordPhrases(&kWinning), expected);
    QCOMPARE(ZTMod::ps.numwinphrases, 3);
    QCOMPARE(fileSlot(&kWinning, 2), QByteArray("P2"));
    QCOMPARE(fileSlot(&kWinning, 3), QByteArray());
    QCOMPARE(GoodOnesWindow::openInstance(), nullptr);
  }

  void cancelAfterDeleteAll_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Cancel") << "button";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("close box") << "close box";
  }
  // Delete all, then leave without saving: the record and the file stay,
  // and the next editor shows the old list.
  void cancelAfterDeleteAll() {
    QFETCH(QString, way);
    storePhrases(&kLosing, 7);
    const QByteArray record = ZTMod::ps.stringValue();
    PhraseEditor& w = shownEditor(&kLosing);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    click(w.DeleteAllButton());
    QCOMPARE(w.PhraseListBox()->count(), 0);
    pelloria::test::closeBy(w, way, w.CancelButton());
    QCOMPARE(BadOnesWindow::openInstance(), nullptr);
    QCOMPARE(ZTMod::ps.stringValue(), record);
    QVERIFY(!QFile::exists(App()->prefsFilePath()));
    QCOMPARE(rows(BadOnesWindow::instance()).size(), 7);
  }

  void cancelKeepsAnEditedList_data() {
    QTest::addColumn<const Side*>("side");
    QTest::addColumn<QString>("way");
    for (const Side* side : {&kWinning, &kLosing}) {
      const char* name = side == &kWinning ? "winning" : "losing";
      QTest::addRow("%s, Cancel", name) << side << "button";
      QTest::addRow("%s, Escape", name) << side << "Escape";
      QTest::addRow("%s, close box", name) << side << "close box";
    }
  }
  // Rows deleted and added, the list far from empty, then no Save: the
  // record and the file stay, and the next editor shows the stored list.
  void cancelKeepsAnEditedList() {
    QFETCH(const Side*, side);
    QFETCH(QString, way);
    storePhrases(side, 7);
    const QByteArray record = ZTMod::ps.stringValue();
    PhraseEditor& w = shownEditor(side);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.PhraseListBox()->setCurrentRow(2);
    click(w.DeleteButton());
    QTest::keyClicks(w.NewPhraseText(), QStringLiteral("Brand new"));
    click(w.AddButton());
    QCOMPARE(rows(w), (QStringList{"P0", "P1", "P3", "P4", "P5", "P6", "Brand new"}));
    QVERIFY(w.SaveButton()->isEnabled());

    pelloria::test::closeBy(w, way, w.CancelButton());
    QCOMPARE(openEditorOf(side), nullptr);
    QCOMPARE(ZTMod::ps.stringValue(), record);
    QVERIFY(!QFile::exists(App()->prefsFilePath()));
    QCOMPARE(rows(editorOf(side)), (QStringList{"P0", "P1", "P2", "P3", "P4", "P5", "P6"}));
  }

  void picturesFromTheirFiles_data() {
    QTest::addColumn<const Side*>("side");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("other");
    QTest::newRow("winning") << &kWinning << "GoodOnes29"
                             << "BadOnes29";
    QTest::newRow("losing") << &kLosing << "BadOnes29"
                            << "GoodOnes29";
  }
  // The 1-paddle icon at the left and the editor's own picture beside it,
  // each at its own size from the canvas's corner.
  void picturesFromTheirFiles() {
    QFETCH(const Side*, side);
    QFETCH(QString, own);
    QFETCH(QString, other);
    using pelloria::test::Fit;
    PhraseEditor& w = editorOf(side);
    const QImage ownPicture =
        pelloria::test::resourcePicture(qPrintable(own), QSize(29, 29), Fit::AtCorner);
    QVERIFY(ownPicture !=
            pelloria::test::resourcePicture(qPrintable(other), QSize(29, 29), Fit::AtCorner));
    QCOMPARE(pelloria::test::renderCanvas(*w.Canvas2()), ownPicture);
    QCOMPARE(pelloria::test::renderCanvas(*w.Canvas1()),
             pelloria::test::resourcePicture("ztp1.png", QSize(32, 32), Fit::AtCorner));
  }

  // Speak speaks the selected phrase, also with sound off.
  void speakWithSoundOff() {
    storePhrases(&kWinning, 5);
    ZTMod::ps.soundon = 0;
    PhraseEditor& w = shownEditor(&kWinning);
    w.PhraseListBox()->setCurrentRow(2);
    click(w.SpeakButton());
    QCOMPARE(fixture_->platform.speech.spoken, QStringList{"P2"});
  }

  // The field takes no more than a phrase slot's 50 bytes keep: typing
  // refuses a character that would not fit whole, a paste stops before the
  // first one. The list, the record and the file then hold what it showed.
  void longPhraseIsKeptAsShown_data() {
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    const QString e50(50, QChar(0x00E9));  // two bytes each
    const QString e25(25, QChar(0x00E9));
    // 16 characters of three bytes: 48 bytes.
    const QString cjk = QStringLiteral("日本語のフレーズ日本語のフレーズ");
    QTest::newRow("two-byte letters, typed") << false << e50 + QStringLiteral("xyz") << e25;
    QTest::newRow("two-byte letters, pasted") << true << e50 + QStringLiteral("xyz") << e25;
    QTest::newRow("an emoji over the end, typed")
        << false << cjk + QStringLiteral("😀ab") << cjk + QStringLiteral("ab");
    QTest::newRow("an emoji over the end, pasted") << true << cjk + QStringLiteral("😀ab") << cjk;
    // Kept or dropped whole: a letter with its combining accent (three bytes)
    // from byte 49, a flag (eight) from byte 43.
    for (const bool pasted : {false, true}) {
      const char* way = pasted ? "pasted" : "typed";
      QTest::addRow("an accented letter over the end, %s", way)
          << pasted << cjk + QStringLiteral("e\u0301") << cjk;
      QTest::addRow("a flag over the end, %s", way)
          << pasted << cjk.left(14) + QStringLiteral("a🇫🇷") << cjk.left(14) + QStringLiteral("a");
      QTest::addRow("a flag to the end, %s", way)
          << pasted << cjk.left(14) + QStringLiteral("🇫🇷") << cjk.left(14) + QStringLiteral("🇫🇷");
    }
  }
  void longPhraseIsKeptAsShown() {
    QFETCH(bool, pasted);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    storePhrases(&kLosing, 2);
    PhraseEditor& w = shownEditor(&kLosing);
    if (pasted) {
      pelloria::test::pasteInto(w.NewPhraseText(), input);
    } else {
      pelloria::test::typeInto(w.NewPhraseText(), input);
    }
    QCOMPARE(w.NewPhraseText()->text(), shown);
    click(w.AddButton());
    QCOMPARE(rows(w).last(), shown);
    click(w.SaveButton());
    QCOMPARE(ZTMod::ps.losephrases.Get(2), shown);
    QCOMPARE(ZTMod::ps.losephrases.Get(3), QString());
    QCOMPARE(fileSlot(&kLosing, 2), shown.toUtf8());
    QCOMPARE(rows(BadOnesWindow::instance()).last(), shown);
  }

  // A save that cannot write the file says so in one box; the editor closes
  // all the same and the record keeps the phrases.
  void failedSaveStillCloses() {
    storePhrases(&kWinning, 3);
    QVERIFY(QDir().mkpath(App()->prefsFilePath()));
    PhraseEditor& w = shownEditor(&kWinning);
    click(w.DeleteButton());
    click(w.SaveButton());
    QCOMPARE(fixture_->platform.alerts.messages.size(), 1);
    QVERIFY(fixture_->platform.alerts.messages.first().contains(App()->prefsFilePath()));
    QCOMPARE(fixture_->platform.alerts.beeps, 0);
    QCOMPARE(GoodOnesWindow::openInstance(), nullptr);
    QCOMPARE(ZTMod::ps.numwinphrases, 2);
    QVERIFY(QDir(App()->prefsFilePath()).removeRecursively());
  }

  void menuOpensOneModalEditor_data() {
    addSides();
    QTest::newRow("winning") << &kWinning;
    QTest::newRow("losing") << &kLosing;
  }
  // Each Sound menu item shows its editor modally; chosen again while it
  // is open, it shows that same editor.
  void menuOpensOneModalEditor() {
    QFETCH(const Side*, side);
    QAction* item = MenuBar1::instance()->item(QString::fromLatin1(side->item));
    QString title;
    PhraseEditor* second = nullptr;
    QVERIFY(pelloria::test::whileShownModally<PhraseEditor>(item, [&](PhraseEditor& w) {
      title = w.windowTitle();
      item->trigger();
      second = qobject_cast<PhraseEditor*>(QApplication::activeModalWidget());
      QCOMPARE(second, &w);
      w.reject();
    }));
    QCOMPARE(title, QString::fromLatin1(side->title));
    QCOMPARE(GoodOnesWindow::openInstance(), nullptr);
    QCOMPARE(BadOnesWindow::openInstance(), nullptr);
  }
};

PELLORIA_TEST_MAIN_WITH_APP(PhraseEditorTest, PelloriaPro)
#include "test_phrase_editor.moc"
