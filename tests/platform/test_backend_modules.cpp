// The sound and speech back-ends loaded from their modules: where they are
// found, silence without them, the mixer's rules (a sound restarts rather than overlapping
// itself, different sounds overlap, a few channels), damaged WAV files given
// to the real decoder, and a clean end of the program in either order.
// SDL's dummy driver stands in for a sound card.
#include <SDL_mixer.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include "platform/files.h"
#include "platform/module_audio.h"
#include "platform/module_speech.h"
#include "platform/modules.h"
#include "support/test_main.h"

using namespace platform;

namespace {

// Plays for far longer than any test runs, so that what is playing stays put.
constexpr int kLongSoundSeconds = 60;

QByteArray le16(quint16 v) {
  QByteArray b(2, '\0');
  qToLittleEndian(v, b.data());
  return b;
}
QByteArray le32(quint32 v) {
  QByteArray b(4, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

struct WavShape {
  quint16 format = 1;  // PCM
  quint16 channels = 1;
  quint32 rate = 8000;
  quint16 bits = 16;
  qint64 blockAlign = -1;  // -1: as the shape implies
  QByteArray data;
  qint64 dataSize = -1;  // -1: the size of `data`
  bool withData = true;
};

QByteArray wavBytes(const WavShape& s) {
  const quint16 align =
      s.blockAlign >= 0 ? quint16(s.blockAlign) : quint16(s.channels * ((s.bits + 7) / 8));
  QByteArray fmt = le16(s.format) + le16(s.channels) + le32(s.rate) + le32(s.rate * align) +
                   le16(align) + le16(s.bits);
  QByteArray body = "WAVE" + QByteArray("fmt ") + le32(quint32(fmt.size())) + fmt;
  if (s.withData) {
    body += "data" + le32(quint32(s.dataSize >= 0 ? s.dataSize : s.data.size())) + s.data;
  }
  return "RIFF" + le32(quint32(body.size())) + body;
}

// A quiet tone, `seconds` long.
QByteArray longTone(int seconds) {
  WavShape s;
  s.data.resize(qsizetype(s.rate) * 2 * seconds);
  for (qsizetype i = 0; i + 1 < s.data.size(); i += 2) {
    qToLittleEndian(qint16(((i / 2) % 40 < 20) ? 300 : -300), s.data.data() + i);
  }
  return wavBytes(s);
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  QFile f(dir.filePath(name));
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return {};
  return f.fileName();
}

Audio* loadBackend() {
  auto entry = reinterpret_cast<modules::AudioEntry>(
      modules::resolve(modules::folder(), modules::kAudio, modules::kAudioEntry));
  return entry ? entry() : nullptr;
}

}  // namespace

class BackendModulesTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString longSound_;

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    longSound_ = writeFile(dir_, QStringLiteral("long.wav"), longTone(kLongSoundSeconds));
    QVERIFY(!longSound_.isEmpty());
  }

  void theModulesLieBesideTheExecutableFolder() {
    const QString expected = QCoreApplication::applicationDirPath() + "/../lib/pelloria-pro";
    QCOMPARE(modules::folder(), QDir::cleanPath(expected));
    QVERIFY(modules::resolve(modules::folder(), modules::kAudio, modules::kAudioEntry));
    QVERIFY(modules::resolve(modules::folder(), modules::kSpeech, modules::kSpeechEntry));
    QVERIFY(!modules::resolve(modules::folder(), modules::kAudio, "no_such_entry"));
  }

  void theSpeechModuleLoadsAtTheFirstText() {
    static ModuleSpeech speech(modules::folder());  // its voice lives as long as the process
    QVERIFY(!speech.loaded());
    speech.speak(QStringLiteral("Hello"));
    QVERIFY(speech.loaded());
    speech.speak(QStringLiteral("Again"));

    QTemporaryDir empty;
    ModuleSpeech none(empty.path());
    none.speak(QStringLiteral("Hello"));
    QVERIFY(!none.loaded());
  }

  // Without its module the game plays on in silence.
  void aModuleThatDoesNotLoadGivesSilence_data() {
    QTest::addColumn<QByteArray>("moduleBytes");
    QTest::addColumn<bool>("speechModule");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("not a library") << QByteArray(
                                          "\x7f"
                                          "ELF garbage",
                                          11)
                                   << false;
    QTest::newRow("without the entry") << QByteArray() << true;
  }
  void aModuleThatDoesNotLoadGivesSilence() {
    QFETCH(QByteArray, moduleBytes);
    QFETCH(bool, speechModule);
    QTemporaryDir folder;
    const QString modulePath = folder.filePath(QString::fromLatin1(modules::kAudio) + ".so");
    if (!moduleBytes.isEmpty()) {
      QFile module(modulePath);
      QVERIFY(module.open(QIODevice::WriteOnly));
      module.write(moduleBytes);
    }
    if (speechModule) {
      QVERIFY(QFile::link(modules::folder() + '/' + modules::kSpeech + ".so", modulePath));
    }
    ModuleAudio audio(folder.path());
    const SoundRef sound = audio.open(longSound_);
    QVERIFY(sound);  // opening reads no module
    sound->play();
    QVERIFY(!audio.waitForBackend(60000));
    sound->play();
    QCOMPARE(Mix_Playing(-1), 0);
  }

  // The first play loads the module and opens the device; that play is not
  // lost. The sound starts over when played again while it plays.
  void aSoundRestartsAndDifferentSoundsOverlap() {
    ModuleAudio audio(modules::folder());
    const SoundRef a = audio.open(longSound_);
    const SoundRef b = audio.open(longSound_);
    QVERIFY(a && b);
    a->play();
    QVERIFY(audio.waitForBackend(60000));
    QCOMPARE(Mix_Playing(-1), 1);
    a->play();
    QCOMPARE(Mix_Playing(-1), 1);
    b->play();
    QCOMPARE(Mix_Playing(-1), 2);
    a->play();
    b->play();
    QCOMPARE(Mix_Playing(-1), 2);
    Mix_HaltChannel(-1);
  }

  // More sounds at once than channels: the latest still plays.
  void theLatestSoundTakesTheOldestChannel() {
    Audio* backend = loadBackend();
    QVERIFY(backend);
    std::vector<SoundRef> sounds;
    for (int i = 0; i < 40; ++i) {
      sounds.push_back(backend->open(longSound_));
      QVERIFY(sounds.back());
      sounds.back()->play();
    }
    const int channels = Mix_AllocateChannels(-1);
    QVERIFY(channels >= 8);
    QCOMPARE(Mix_Playing(-1), channels);
    sounds.pop_back();  // a freed sound stops: the latest was playing
    QCOMPARE(Mix_Playing(-1), channels - 1);
    sounds.clear();
    QCOMPARE(Mix_Playing(-1), 0);
  }

  // Files that pass the header check reach the real decoder: damaged ones
  // give none or a sound that plays; none of them may crash it.
  void damagedWavFilesReachTheDecoderSafely_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("refused");
    WavShape ok;
    ok.data = QByteArray(800, '\x10');
    QTest::newRow("sound") << wavBytes(ok) << false;
    WavShape s = ok;
    s.channels = 0;
    QTest::newRow("no channels") << wavBytes(s) << true;
    s = ok;
    s.bits = 0;
    QTest::newRow("no bits") << wavBytes(s) << true;
    s = ok;
    s.rate = 0;
    QTest::newRow("rate 0") << wavBytes(s) << true;
    s = ok;
    s.format = 0x1234;
    QTest::newRow("unknown format") << wavBytes(s) << true;
    s = ok;
    s.format = 2;  // ADPCM
    s.blockAlign = 0;
    QTest::newRow("ADPCM, block size 0") << wavBytes(s) << true;
    s = ok;
    s.withData = false;
    QTest::newRow("no data chunk") << wavBytes(s) << true;
    s = ok;
    s.dataSize = 0x7ffffff0;
    QTest::newRow("data size past the end") << wavBytes(s) << false;
    s = ok;
    s.channels = 2;
    s.data = QByteArray(3, '\x10');
    QTest::newRow("data ends inside a frame") << wavBytes(s) << false;
    s = ok;
    s.data.clear();
    QTest::newRow("empty data") << wavBytes(s) << false;
    QByteArray cut = wavBytes(ok);
    QTest::newRow("cut inside the data header") << cut.left(40) << false;
    QByteArray noise = wavBytes(ok);
    for (qsizetype i = 36; i < noise.size(); ++i) noise[i] = char((i * 7919) >> 3);
    QTest::newRow("noise after the format chunk") << noise << false;
  }
  void damagedWavFilesReachTheDecoderSafely() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, refused);
    Audio* backend = loadBackend();
    QVERIFY(backend);
    const QString path = writeFile(dir_, QStringLiteral("damaged.wav"), bytes);
    QVERIFY(!path.isEmpty());
    const SoundRef sound = backend->open(path);
    if (refused) QVERIFY(!sound);
    if (sound) sound->play();
    Mix_HaltChannel(-1);
  }

  void theGamesSoundsDecode() {
    Audio* backend = loadBackend();
    QVERIFY(backend);
    for (const QString& name : {QStringLiteral("s1.wav"), QStringLiteral("bonus10.wav")}) {
      QVERIFY2(backend->open(QDir(resourcesFolder()).filePath(name)), qPrintable(name));
    }
  }

  // The program's end closes the device whether the application object is
  // gone by then or still there.
  void theProgramEndsCleanlyWithSoundPlaying_data() {
    QTest::addColumn<QString>("order");
    QTest::newRow("application object gone first") << "after";
    QTest::newRow("application object still there") << "before";
  }
  void theProgramEndsCleanlyWithSoundPlaying() {
    QFETCH(QString, order);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationDirPath() + "/backend_exit_order",
                {order, longSound_});
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("playing"));
  }
};

int main(int argc, char** argv) {
  qputenv("SDL_AUDIODRIVER", "dummy");
  return pelloria::test::run<BackendModulesTest>(argc, argv);
}
#include "test_backend_modules.moc"
