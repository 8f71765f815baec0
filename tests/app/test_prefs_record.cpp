// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include <QtEndian>
#include <QtTest>
#include <functional>

#include "app/pelloria_pro.h"
#include "app/zt_mod.h"
#include "platform/errors.h"
#include "platform/testing/test_doubles.h"
#include "support/test_main.h"

using ZTMod::ps;
using ZTMod::ThePrefsStruct;

namespace {

// Reaches one of the record's arrays by name, so that one table of cases
// covers all seven.
struct ArrayRef {
  // Offset in the record's image of element 0; element i starts at base + width * i.
  int base;
  // Bytes per element: 4 for the integer tables, the slot width for the text tables.
  int width;  // 4 for integers
  int count;
  // Getter and setter pass values as QString, so integer and text tables share one interface;
  // integers go as decimal text.
  std::function<QString(const ThePrefsStruct&, int)> get;
  std::function<void(ThePrefsStruct&, int, const QString&)> set;
};

// Wraps an integer table given as a member pointer; set parses with QString::toInt, so text that
// is not a number stores 0.
template <typename Ints>
ArrayRef intArray(int base, Ints ThePrefsStruct::*member) {
  return {base, 4, Ints::kCount,
          [member](const ThePrefsStruct& r, int i) { return QString::number((r.*member).Get(i)); },
          [member](ThePrefsStruct& r, int i, const QString& v) { (r.*member).Set(i, v.toInt()); }};
}

// Wraps a text table; its width and count come from the table type itself.
template <typename Texts>
ArrayRef textArray(int base, Texts ThePrefsStruct::*member) {
  return {base, Texts::kWidth, Texts::kCount,
          [member](const ThePrefsStruct& r, int i) { return (r.*member).Get(i); },
          [member](ThePrefsStruct& r, int i, const QString& v) { (r.*member).Set(i, v); }};
}

// Offsets are those of the image layout: phrases from 50 and 2550, the four integer tables 120
// bytes apart from 5084, and the names from 5564 up to 6014.
ArrayRef arrayNamed(const QString& name) {
  if (name == "winphrases") return textArray(50, &ThePrefsStruct::winphrases);
  if (name == "losephrases") return textArray(2550, &ThePrefsStruct::losephrases);
  if (name == "highscore") return intArray(5084, &ThePrefsStruct::highscore);
  if (name == "highballchoice") return intArray(5204, &ThePrefsStruct::highballchoice);
  if (name == "highpaddlechoice") return intArray(5324, &ThePrefsStruct::highpaddlechoice);
  if (name == "highspeedchoice") return intArray(5444, &ThePrefsStruct::highspeedchoice);
  if (name == "highname") return textArray(5564, &ThePrefsStruct::highname);
  // qFatal does not return, so an unknown name ends the run instead of yielding a half-made
  // ArrayRef.
  qFatal("unknown array");
}

// The seven names arrayNamed accepts; each data function turns them into rows.
const char* const kArrays[] = {"winphrases",       "losephrases",     "highscore", "highballchoice",
                               "highpaddlechoice", "highspeedchoice", "highname"};

// Every scalar field with its offset and width in the image.
struct ScalarField {
  // Used as the data row's tag, so a failing row names the field.
  const char* name;
  // Fields are packed with no alignment, so 4-byte fields sit at odd offsets such as 17.
  int offset;
  // Exactly one of int32 and byte is set per entry; which one is non-null picks a width of 4 or 1.
  std::int32_t ThePrefsStruct::*int32;  // for 4-byte fields
  std::uint8_t ThePrefsStruct::*byte;   // for 1-byte fields
};
// #name makes the row tag the member's own spelling.
#define INT32_FIELD(name, offset) \
  { #name, offset, &ThePrefsStruct::name, nullptr }
#define BYTE_FIELD(name, offset) \
  { #name, offset, nullptr, &ThePrefsStruct::name }
// Offsets not listed belong to the texts and tables: 50–5049 phrases, 5050 and 5065 the two
// 15-byte names, 5084–6013 the tables, and from 6052 reserved8 up to the last byte.
const ScalarField kScalarFields[] = {
    INT32_FIELD(prefsversion, 0),
    INT32_FIELD(ballchoice, 4),
    INT32_FIELD(paddlechoice, 8),
    INT32_FIELD(speedchoice, 12),
    BYTE_FIELD(soundon, 16),
    INT32_FIELD(ballcolorindex, 17),
    INT32_FIELD(paddlecolorindex, 21),
    INT32_FIELD(pelloriacolorindex, 25),
    INT32_FIELD(backgroundcolorindex, 29),
    INT32_FIELD(numpaddles, 33),
    BYTE_FIELD(multicolorflag, 37),
    INT32_FIELD(designchoice, 38),
    INT32_FIELD(numwinphrases, 42),
    INT32_FIELD(numlosephrases, 46),
    INT32_FIELD(reserved1, 5080),
    BYTE_FIELD(throttled, 6014),
    INT32_FIELD(windowleft, 6015),
    INT32_FIELD(windowwidth, 6019),
    INT32_FIELD(windowtop, 6023),
    INT32_FIELD(windowheight, 6027),
    BYTE_FIELD(reserved2, 6031),
    INT32_FIELD(reserved3, 6032),
    INT32_FIELD(reserved4, 6036),
    INT32_FIELD(reserved5, 6040),
    INT32_FIELD(reserved6, 6044),
    INT32_FIELD(reserved7, 6048),
};
#undef INT32_FIELD
#undef BYTE_FIELD

// A value of its own for each field, so that two fields at swapped offsets
// show: the offset goes into the value.
std::int32_t int32ValueAt(int offset) {
  // Bit 30 keeps the value positive and non-zero, and the offset sits above the low byte. For
  // example, offset 17 gives 0x4000115a and offset 6048 gives 0x4017a05a.
  return 0x40000000 | (offset << 8) | 0x5a;
}
std::uint8_t byteValueAt(int offset) {
  return static_cast<std::uint8_t>(offset % 251);  // 16, 37, 241, 7: all different
}

// A record with every scalar and both single text fields set to their own values.
void fillWithDistinctValues(ThePrefsStruct& r) {
  // The member pointer that is set decides whether four or one bytes are written.
  for (const ScalarField& f : kScalarFields) {
    if (f.int32) r.*f.int32 = int32ValueAt(f.offset);
    if (f.byte) r.*f.byte = byteValueAt(f.offset);
  }
  // Each text carries its own offset, so a misplaced name shows in the image; both fit the 15-byte
  // slot (12 and 13 bytes).
  r.thedefname.Set(QStringLiteral("defname@5050"));
  r.thedeflocation.Set(QStringLiteral("location@5065"));
}

// A fixed, non-zero-start pattern of kSize bytes. Because 251 is prime, it repeats only every 251
// bytes, so neighbouring fields read different values. Tests call it again to rebuild the expected
// bytes.
QByteArray patternImage() {
  QByteArray image(ThePrefsStruct::kSize, '\0');
  for (int i = 0; i < image.size(); ++i) image[i] = static_cast<char>((i * 7 + 3) % 251);
  return image;
}

}  // namespace

// Every test works on the global record ps and starts by setting its image (empty meaning all
// zeros, or the pattern). QtTest runs the slots in declaration order, which lets the first slot
// see the untouched globals.
class PrefsRecordTest : public QObject {
  Q_OBJECT

 private slots:
  // Must run first: nothing has touched the globals yet.
  void globalsAtProgramStart() {
    // Before inittheprefs the record is all zeros.
    QCOMPARE(ps.stringValue(), QByteArray(ThePrefsStruct::kSize, '\0'));
    // 25 win and 25 lose phrases; the first and last entries are checked here, the rest in
    // defaultPhrases.
    QCOMPARE(ZTMod::defgoodones.size(), 25u);
    QCOMPARE(ZTMod::defgoodones[0], QStringLiteral("Way to go!"));
    QCOMPARE(ZTMod::defgoodones[24], QStringLiteral("Whoa, totally tubular!"));
    QCOMPARE(ZTMod::defbadones[0], QStringLiteral("This is not the way to go!"));
    QCOMPARE(ZTMod::defbadones[24], QStringLiteral("Don't get upset."));
    QVERIFY(ZTMod::TheMostRecentHighName.isEmpty());
    QVERIFY(!ZTMod::justcenteredflag);
  }

  void imageOfTheDefaults() {
    // inittheprefs writes the defaults into ps; everything below reads its image.
    App()->inittheprefs();
    const QByteArray image = ps.stringValue();
    // 6607 is the full image; shorter or longer images are fitted to it (see imageRoundTrip).
    QCOMPARE(image.size(), 6607);
    // Little-endian defaults: prefsversion 200, the three choices 3, soundon 1, colour indexes 0,
    // 0, 2 and 5, numpaddles 1, multicolorflag 1, designchoice 1, and 25 phrases of each kind
    // (0x19).
    QCOMPARE(image.left(50).toHex(' '),
             QByteArray("c8 00 00 00 03 00 00 00 03 00 00 00 03 00 00 00 01 00 00 00 00 00 00 00 "
                        "00 02 00 00 00 05 00 00 00 01 00 00 00 01 01 00 00 00 19 00 00 00 19 00 "
                        "00 00"));
    // throttled 1, then windowleft 5, windowwidth 700 (0x2bc), windowtop 50 and windowheight 580
    // (0x244).
    QCOMPARE(image.mid(6014, 17).toHex(' '),
             QByteArray("01 05 00 00 00 bc 02 00 00 32 00 00 00 44 02 00 00"));
    // Every default phrase in its slot, byte for byte, zero-filled.
    for (int i = 0; i < 25; ++i) {
      QCOMPARE(ps.winphrases.Get(i), ZTMod::defgoodones[i]);
      QCOMPARE(ps.losephrases.Get(i), ZTMod::defbadones[i]);
      QByteArray slot = ZTMod::defgoodones[i].toLatin1();
      // A slot is 50 bytes: the text, then zeros up to the end of the slot.
      slot.append(50 - slot.size(), '\0');
      QCOMPARE(image.mid(50 + 50 * i, 50), slot);
    }
    // Names, reserved1, the high-score tables: all zero.
    QCOMPARE(image.mid(5050, 6014 - 5050), QByteArray(6014 - 5050, '\0'));
  }

  // All 25 entries of both default lists, one row each.
  void defaultPhrases_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("winning");
    QTest::addColumn<QString>("losing");
    QTest::newRow("0") << 0 << QString("Way to go!") << QString("This is not the way to go!");
    QTest::newRow("1") << 1 << QString("It's a winner!") << QString("Not too good.");
    QTest::newRow("2") << 2 << QString("Fan fan tastic.") << QString("Awww, it's a loser!");
    QTest::newRow("3") << 3 << QString("Unbelievably great!")
                       << QString("You can do better than that.");
    QTest::newRow("4") << 4 << QString("You are a genius!") << QString("Darn it.");
    QTest::newRow("5") << 5 << QString("You are the best!") << QString("You blew it.");
    QTest::newRow("6") << 6 << QString("Awesome dude.") << QString("Aw shoot!");
    QTest::newRow("7") << 7 << QString("You're just too good.") << QString("Don't give up.");
    QTest::newRow("8") << 8 << QString("Super dooper!") << QString("Keep trying.");
    QTest::newRow("9") << 9 << QString("You are something else!") << QString("Oh darn.");
    QTest::newRow("10") << 10 << QString("Super game!") << QString("Darn, darn, darn.");
    QTest::newRow("11") << 11 << QString("Way to go ine-stine.") << QString("Oh pish tosh.");
    QTest::newRow("12") << 12 << QString("Way cool.") << QString("Well, I'll be a son of a gun.");
    QTest::newRow("13") << 13 << QString("Way way cool.") << QString("Too darn bad.");
    QTest::newRow("14") << 14 << QString("Mega fantastic.") << QString("What a bummer!");
    QTest::newRow("15") << 15 << QString("Radical dude.") << QString("Hey, have faith!");
    QTest::newRow("16") << 16 << QString("Go dude.") << QString("Sorry, but you lost.");
    QTest::newRow("17") << 17 << QString("You go girl.") << QString("Drat, drat, drat.");
    QTest::newRow("18") << 18 << QString("What an over achiever.")
                        << QString("Rats, foiled again.");
    QTest::newRow("19") << 19 << QString("Yo, Brainiac.") << QString("Oh, bummer.");
    QTest::newRow("20") << 20 << QString("Hey smart stuff!")
                        << QString("Oh well. Tomorrow's another day.");
    QTest::newRow("21") << 21 << QString("Think you're pretty cool, huh?")
                        << QString("A royal bummer.");
    QTest::newRow("22") << 22 << QString("You did it!") << QString("You blew it bigtime!");
    QTest::newRow("23") << 23 << QString("I'm impressed.") << QString("Man oh man oh man.");
    QTest::newRow("24") << 24 << QString("Whoa, totally tubular!") << QString("Don't get upset.");
  }
  void defaultPhrases() {
    QFETCH(int, entry);
    QFETCH(QString, winning);
    QFETCH(QString, losing);
    QCOMPARE(ZTMod::defgoodones[entry], winning);
    QCOMPARE(ZTMod::defbadones[entry], losing);
    // The defaults of the record copy entry i into slot i of each list.
    ps.setStringValue(QByteArray());
    App()->inittheprefs();
    QCOMPARE(ps.winphrases.Get(entry), winning);
    QCOMPARE(ps.losephrases.Get(entry), losing);
    // Compares only the text's bytes at slot offset 50 + 50 * entry; the zero fill is checked in
    // imageOfTheDefaults.
    QCOMPARE(ps.stringValue().mid(50 + 50 * entry, winning.size()), winning.toLatin1());
    QCOMPARE(ps.stringValue().mid(2550 + 50 * entry, losing.size()), losing.toLatin1());
  }

  // Lengths below, at and above 6607: shorter images are zero-filled and longer ones cut.
  void imageRoundTrip_data() {
    QTest::addColumn<int>("length");
    QTest::newRow("exact") << 6607;
    QTest::newRow("short, zero-filled") << 1000;
    QTest::newRow("empty") << 0;
    QTest::newRow("long, cut") << 9000;
  }
  void imageRoundTrip() {
    QFETCH(int, length);
    QByteArray bytes(length, '\0');
    // 131 is odd, so the bytes run through all 256 values before repeating and no two nearby
    // positions match.
    for (int i = 0; i < length; ++i) bytes[i] = static_cast<char>((i * 131 + 17) % 256);
    ps.setStringValue(bytes);
    // What the record must give back: the first 6607 bytes, padded with zeros when the input was
    // shorter.
    QByteArray expected = bytes.left(6607);
    expected.append(6607 - expected.size(), '\0');
    QCOMPARE(ps.stringValue(), expected);
    // Taking the image changes nothing.
    QCOMPARE(ps.stringValue(), expected);
  }

  void scalarFieldsStandAtTheirOffsets() {
    ps.setStringValue(QByteArray());
    ps.soundon = 2;  // any byte survives the round trip; validation judges it
    ps.windowleft = 0x01020304;
    ps.windowwidth = -2;
    ps.windowtop = 0x0a0b0c0d;
    ps.windowheight = 32000;
    ps.reserved2 = 0xee;
    ps.reserved7 = 0x11223344;
    // Index 554 lands on byte 6606, the last of the image, so reserved8 runs from 6052 to the end.
    ps.reserved8[554] = 0x99;
    const QByteArray image = ps.stringValue();
    QCOMPARE(quint8(image[16]), quint8(2));
    QCOMPARE(qFromLittleEndian<qint32>(image.constData() + 6015), 0x01020304);
    QCOMPARE(qFromLittleEndian<qint32>(image.constData() + 6019), -2);
    QCOMPARE(qFromLittleEndian<qint32>(image.constData() + 6023), 0x0a0b0c0d);
    QCOMPARE(qFromLittleEndian<qint32>(image.constData() + 6027), 32000);
    QCOMPARE(quint8(image[6031]), quint8(0xee));
    QCOMPARE(qFromLittleEndian<qint32>(image.constData() + 6048), 0x11223344);
    QCOMPARE(quint8(image[6606]), quint8(0x99));
  }

  void everyScalarFieldAtItsOffset_data() {
    QTest::addColumn<int>("row");
    // One row per table entry, tagged with the field's name.
    for (int i = 0; i < int(std::size(kScalarFields)); ++i)
      QTest::newRow(kScalarFields[i].name) << i;
  }
  void everyScalarFieldAtItsOffset() {
    QFETCH(int, row);
    const ScalarField& f = kScalarFields[row];
    ps.setStringValue(QByteArray());
    // Every field holds a value derived from its own offset, so a field written at another's
    // offset fails the comparison.
    fillWithDistinctValues(ps);
    const QByteArray image = ps.stringValue();
    QByteArray expected(f.int32 ? 4 : 1, '\0');
    if (f.int32) {
      qToLittleEndian<qint32>(int32ValueAt(f.offset), expected.data());
    } else {
      expected[0] = static_cast<char>(byteValueAt(f.offset));
    }
    QCOMPARE(image.mid(f.offset, expected.size()).toHex(' '), expected.toHex(' '));

    // And back: the field reads what stands at its offset in an image.
    ps.setStringValue(patternImage());
    if (f.int32) {
      // patternImage() is rebuilt rather than read from ps, so the expected bytes do not depend on
      // the record.
      QCOMPARE(ps.*f.int32, qFromLittleEndian<qint32>(patternImage().constData() + f.offset));
    } else {
      QCOMPARE(ps.*f.byte, static_cast<std::uint8_t>(patternImage()[f.offset]));
    }
  }

  void singleTextFieldsAtTheirOffsets() {
    ps.setStringValue(QByteArray());
    fillWithDistinctValues(ps);
    const QByteArray image = ps.stringValue();
    // 12 and 13 characters, with zeros up to each slot's 15 bytes.
    QCOMPARE(image.mid(5050, 15), QByteArray("defname@5050\0\0\0", 15));
    QCOMPARE(image.mid(5065, 15), QByteArray("location@5065\0\0", 15));
  }

  void arrayElementsStandAtTheirOffsets_data() {
    QTest::addColumn<QString>("array");
    for (const char* name : kArrays) QTest::newRow(name) << QString::fromLatin1(name);
  }
  void arrayElementsStandAtTheirOffsets() {
    QFETCH(QString, array);
    const ArrayRef a = arrayNamed(array);
    // The last and first elements are written so both ends of the table are checked against base
    // and base + width * last.
    const int last = a.count - 1;
    // Write through the setter, find the bytes in the image.
    ps.setStringValue(QByteArray());
    // In an integer table, 1234 (d2 04) and 77 (4d) leave 3 non-zero bytes; in a text table,
    // "1234" and "77" leave 6. That is the count of bytes that are not zero checked below.
    a.set(ps, last, QStringLiteral("1234"));
    a.set(ps, 0, QStringLiteral("77"));
    const QByteArray image = ps.stringValue();
    if (a.width == 4) {
      QCOMPARE(qFromLittleEndian<qint32>(image.constData() + a.base + 4 * last), 1234);
      QCOMPARE(qFromLittleEndian<qint32>(image.constData() + a.base), 77);
    } else {
      // Five bytes include the zero that ends the text inside its slot.
      QCOMPARE(image.mid(a.base + a.width * last, 5), QByteArray("1234\0", 5));
      QCOMPARE(image.mid(a.base, 3), QByteArray("77\0", 3));
    }
    // Everything else stayed zero.
    QCOMPARE(image.count('\0'), 6607 - (a.width == 4 ? 3 : 6));
    // Read through the getter what the image put there.
    ps.setStringValue(patternImage());
    const QByteArray element = patternImage().mid(a.base + a.width * last, a.width);
    if (a.width == 4) {
      QCOMPARE(a.get(ps, last), QString::number(qFromLittleEndian<qint32>(element.constData())));
    } else {
      // A text element reads up to its first zero byte, or the whole slot when there is none,
      // decoded as UTF-8.
      const qsizetype end = element.indexOf('\0');
      QCOMPARE(a.get(ps, last), QString::fromUtf8(end < 0 ? element : element.left(end)));
    }
  }

  void thirdRankOfTheFourPaddleTableIsIndex22() {
    ps.setStringValue(QByteArray());
    // The index is table * 10 + rank - 1: 2 * 10 + 3 - 1 = 22, i.e. bytes 5084 + 88 = 5172.
    ps.highscore.Set(2 * 10 + 3 - 1, 500);
    QCOMPARE(qFromLittleEndian<qint32>(ps.stringValue().constData() + 5084 + 4 * 22), 500);
  }

  // For each table, one index just below and one just past the end, plus the two int extremes.
  void indexOutsideTheRangeChangesNothing_data() {
    QTest::addColumn<QString>("array");
    QTest::addColumn<int>("index");
    for (const char* name : kArrays) {
      const int count = arrayNamed(name).count;
      QTest::addRow("%s[-1]", name) << QString::fromLatin1(name) << -1;
      QTest::addRow("%s[%d]", name, count) << QString::fromLatin1(name) << count;
    }
    // Extremes at which base + width * index could not be held in an int.
    QTest::newRow("highscore[min]") << "highscore" << int(INT32_MIN);
    QTest::newRow("highname[max]") << "highname" << int(INT32_MAX);
  }
  void indexOutsideTheRangeChangesNothing() {
    QFETCH(QString, array);
    QFETCH(int, index);
    const ArrayRef a = arrayNamed(array);
    // The pattern is loaded first, so any stray write by a rejected get or set would show in the
    // final comparison.
    ps.setStringValue(patternImage());
    QVERIFY_THROWS_EXCEPTION(platform::OutOfBoundsException, a.get(ps, index));
    QVERIFY_THROWS_EXCEPTION(platform::OutOfBoundsException, a.set(ps, index, "9"));
    QCOMPARE(ps.stringValue(), patternImage());
  }

  // Rows give a slot width (15 for a high-score name, 50 for a phrase), the text set and the bytes
  // expected in the slot. A text that does not fit is cut before the first character that would
  // cross the edge.
  void textSlots_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("stored");

    const QString e = QString::fromUtf8("\xc3\xa9");             // 2 bytes
    const QString euro = QString::fromUtf8("\xe2\x82\xac");      // 3 bytes
    const QString note = QString::fromUtf8("\xf0\x9d\x84\x9e");  // 4 bytes (surrogate pair)
    QTest::newRow("ascii name") << 15 << "Ann" << QByteArray("Ann");
    QTest::newRow("empty") << 15 << "" << QByteArray();
    QTest::newRow("name fills the slot")
        << 15 << "ABCDEFGHIJKLMNO" << QByteArray("ABCDEFGHIJKLMNO");
    QTest::newRow("ascii cut at 15") << 15 << "ABCDEFGHIJKLMNOPQ" << QByteArray("ABCDEFGHIJKLMNO");
    // Fifteen 2-byte characters: 7 take 14 bytes, and an 8th would need 16.
    QTest::newRow("2-byte chars cut whole") << 15 << e.repeated(15) << e.repeated(7).toUtf8();
    QTest::newRow("2-byte chars fill exactly")
        << 15 << "a" + e.repeated(7) << ("a" + e.repeated(7)).toUtf8();
    // 13 ASCII bytes plus a 3-byte character make 16, so the character is dropped whole.
    QTest::newRow("3-byte char at the edge")
        << 15 << "ABCDEFGHIJKLM" + euro << QByteArray("ABCDEFGHIJKLM");
    QTest::newRow("4-byte char at the edge")
        << 15 << "ABCDEFGHIJK" + note + "Z" << ("ABCDEFGHIJK" + note).toUtf8();
    QTest::newRow("4-byte char over the edge")
        << 15 << "ABCDEFGHIJKL" + note << QByteArray("ABCDEFGHIJKL");
    // "x" plus 16 three-byte characters is 49 bytes; a 17th would make 52.
    QTest::newRow("phrase cut whole")
        << 50 << "x" + euro.repeated(20) << ("x" + euro.repeated(16)).toUtf8();
    // A character as a player sees it goes whole: a letter with its
    // combining accent (U+0301, 2 bytes), a flag (two regional indicators
    // of 4 bytes each).
    const QString accented = QStringLiteral("e\u0301");
    const QString flag = QStringLiteral("🇫🇷");
    // 13 bytes plus the letter and its 2-byte accent make 16, so letter and accent go together.
    QTest::newRow("accented letter over the edge")
        << 15 << "ABCDEFGHIJKLM" + accented << QByteArray("ABCDEFGHIJKLM");
    QTest::newRow("accented letter at the edge")
        << 15 << "ABCDEFGHIJKL" + accented + "Z" << ("ABCDEFGHIJKL" + accented).toUtf8();
    // The flag takes 8 bytes: 8 + 8 = 16 drops it, and 7 + 8 = 15 fits exactly.
    QTest::newRow("flag over the edge") << 15 << "ABCDEFGH" + flag << QByteArray("ABCDEFGH");
    QTest::newRow("flag at the edge")
        << 15 << "ABCDEFG" + flag + "Z" << ("ABCDEFG" + flag).toUtf8();
    // Six flags take 48 bytes; a seventh would need 56.
    QTest::newRow("phrase of flags") << 50 << flag.repeated(7) << flag.repeated(6).toUtf8();
  }
  void textSlots() {
    QFETCH(int, width);
    QFETCH(QString, text);
    QFETCH(QByteArray, stored);
    ps.setStringValue(patternImage());
    // Slot 4 of the names starts at 5564 + 60 = 5624; slot 9 of the win phrases at 50 + 450 = 500.
    const int at = width == 15 ? 5564 + 15 * 4 : 50 + 50 * 9;
    if (width == 15) {
      ps.highname.Set(4, text);
    } else {
      ps.winphrases.Set(9, text);
    }
    QByteArray slot = stored;
    // Bytes after the stored text must be zero, even over the pattern that was there.
    slot.append(width - slot.size(), '\0');
    const QByteArray image = ps.stringValue();
    QCOMPARE(image.mid(at, width), slot);
    // Nothing outside the slot was written.
    QCOMPARE(image.left(at) + image.mid(at + width),
             patternImage().left(at) + patternImage().mid(at + width));
    // The getter gives back exactly what was stored, not the text that was set.
    QCOMPARE(width == 15 ? ps.highname.Get(4) : ps.winphrases.Get(9), QString::fromUtf8(stored));
  }

  // No reset: this works on whatever earlier tests left, since each Set rewrites the whole slot.
  void shortTextOverLongLeavesNothingOfIt() {
    ps.thedefname.Set(QStringLiteral("Maximilianusxyz"));
    ps.thedefname.Set(QStringLiteral("Bo"));
    QCOMPARE(ps.thedefname.Get(), QStringLiteral("Bo"));
    // The 13 bytes after "Bo" are zero, so nothing of the longer name remains.
    QCOMPARE(ps.stringValue().mid(5050, 15), QByteArray("Bo").append(13, '\0'));
    // Slot 29 ends at 5564 + 15 * 30 = 6014, where throttled begins, so the last slot is covered.
    ps.highname.Set(29, QStringLiteral("Christopherson"));
    ps.highname.Set(29, QString());
    QCOMPARE(ps.highname.Get(29), QString());
    ps.thedeflocation.Set(QStringLiteral("somewhere"));
    QCOMPARE(ps.stringValue().mid(5065, 9), QByteArray("somewhere"));
  }

  void invalidBytesReadBackWithoutError() {
    QByteArray image(6607, '\0');
    // A lone continuation byte, a cut 2-byte lead and 0xFF in the name.
    const QByteArray bad(
        "A\x80"
        "B\xc3"
        "C\xff"
        "D",
        7);
    // Seven bytes into thedefname's slot at 5050; the rest of the slot stays zero.
    image.replace(5050, bad.size(), bad);
    // A phrase that fills its slot with no zero byte.
    image.replace(50, 50, QByteArray(50, 'x'));
    // Loading an image does not check its texts; bad bytes are kept as they are.
    ps.setStringValue(image);
    const QChar r = QChar::ReplacementCharacter;
    // Each invalid byte decodes to one replacement character, and the valid letters around them
    // survive.
    QCOMPARE(ps.thedefname.Get(), QString("A") + r + "B" + r + "C" + r + "D");
    // A slot with no zero byte reads as its full 50 bytes, nothing past it.
    QCOMPARE(ps.winphrases.Get(0), QString(50, 'x'));
    // Reading changes nothing.
    QCOMPARE(ps.stringValue(), image);
  }
};

PELLORIA_TEST_MAIN_WITH_APP(PrefsRecordTest, PelloriaPro)
#include "test_prefs_record.moc"
