// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The sound and speech back-ends loaded from their modules: where they are
// found, silence without them, the mixer's rules (a sound restarts rather than
// overlapping itself, different sounds overlap, a few channels), the device
// open only while something plays and opened again after a loss, damaged WAV
// files given to the real decoder, and a clean end of the program in either
// order.
// SDL's dummy driver stands in for a sound card.
#include <SDL.h>
#include <SDL_mixer.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <atomic>
#include <memory>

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

// Whether the mixer has the device open.
bool deviceOpen() {
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  return Mix_QuerySpec(&rate, &format, &channels) != 0;
}

// How a phrase ended: -1 not yet, 0 not played, 1 played.
struct Outcome {
  std::shared_ptr<std::atomic<int>> value = std::make_shared<std::atomic<int>>(-1);
  std::function<void(bool)> callback() const {
    return [v = value](bool played) { *v = played ? 1 : 0; };
  }
  int operator()() const { return value->load(); }
};

// Plays `sound`; whether it is then the one sound on an open device.
bool playsAloneOnAnOpenDevice(modules::AudioBackend& backend, const SoundRef& sound) {
  sound->play();
  return backend.finishPending(60000) && deviceOpen() && Mix_Playing(-1) == 1;
}

modules::AudioBackend* loadBackend() {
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
    // The phrases play through the sound module's device, which closes
    // once they have ended.
    QTRY_VERIFY_WITH_TIMEOUT(deviceOpen(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!deviceOpen(), 30000);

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
    QVERIFY(!deviceOpen());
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
    QVERIFY(audio.waitForBackend(60000));
    QCOMPARE(Mix_Playing(-1), 1);
    b->play();
    QVERIFY(audio.waitForBackend(60000));
    QCOMPARE(Mix_Playing(-1), 2);
    a->play();
    b->play();
    QVERIFY(audio.waitForBackend(60000));
    QCOMPARE(Mix_Playing(-1), 2);
    Mix_HaltChannel(-1);
  }

  // More sounds at once than channels: the latest still plays.
  void theLatestSoundTakesTheOldestChannel() {
    modules::AudioBackend* backend = loadBackend();
    QVERIFY(backend);
    std::vector<SoundRef> sounds;
    for (int i = 0; i < 40; ++i) {
      sounds.push_back(backend->open(longSound_));
      QVERIFY(sounds.back());
      sounds.back()->play();
    }
    QVERIFY(backend->finishPending(60000));
    const int channels = Mix_AllocateChannels(-1);
    QVERIFY(channels >= 8);
    QCOMPARE(Mix_Playing(-1), channels);
    sounds.pop_back();  // a freed sound stops: the latest was playing
    QVERIFY(backend->finishPending(60000));
    QCOMPARE(Mix_Playing(-1), channels - 1);
    sounds.clear();
    QVERIFY(backend->finishPending(60000));
    // Nothing plays now, so the module's thread closes the device: asking
    // the mixer from here could race that close, so wait for it instead.
    QTRY_VERIFY_WITH_TIMEOUT(!deviceOpen(), 10000);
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
    modules::AudioBackend* backend = loadBackend();
    QVERIFY(backend);
    const QString path = writeFile(dir_, QStringLiteral("damaged.wav"), bytes);
    QVERIFY(!path.isEmpty());
    SoundRef sound = backend->open(path);
    if (refused) QVERIFY(!sound);
    if (sound) sound->play();
    sound.reset();
    QVERIFY(backend->finishPending(60000));
  }

  // The device is open only while something plays: a phrase opens it and
  // hears that it played to its end; a second later it is closed; the next
  // sound opens it again.
  void theDeviceIsOpenOnlyWhileSomethingPlays() {
    modules::AudioBackend* backend = loadBackend();
    QVERIFY(backend);
    QTRY_VERIFY_WITH_TIMEOUT(!deviceOpen(), 10000);
    const Outcome phrase;
    backend->playSamples(std::vector<std::int16_t>(1600, 900), 16000, phrase.callback());
    QVERIFY(backend->finishPending(60000));
    QTRY_COMPARE_WITH_TIMEOUT(phrase(), 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!deviceOpen(), 10000);
    const SoundRef sound = backend->open(longSound_);
    QVERIFY(sound);
    QVERIFY(playsAloneOnAnOpenDevice(*backend, sound));
  }

  // SDL reports the device removed (the audio server went away): it is
  // closed though a sound still plays, the phrase under way ends unplayed,
  // and the next sound opens a device again.
  void aLostDeviceIsClosedAndOpenedAgainAtTheNextPlay() {
    modules::AudioBackend* backend = loadBackend();
    QVERIFY(backend);
    const SoundRef sound = backend->open(longSound_);
    QVERIFY(sound);
    sound->play();
    const Outcome phrase;
    backend->playSamples(std::vector<std::int16_t>(16000 * kLongSoundSeconds, 900), 16000,
                         phrase.callback());
    QVERIFY(backend->finishPending(60000));
    QVERIFY(deviceOpen());
    SDL_Event removed{};
    removed.type = SDL_AUDIODEVICEREMOVED;
    removed.adevice.which = 2;
    removed.adevice.iscapture = 0;
    QCOMPARE(SDL_PushEvent(&removed), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!deviceOpen(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(phrase(), 0, 10000);
    QVERIFY(playsAloneOnAnOpenDevice(*backend, sound));
  }

  // With no device to be had a phrase ends unplayed and the queue can move
  // on; once a device can be had again, phrases play.
  void withoutADeviceAPhraseEndsUnplayedUntilOneReturns() {
    modules::AudioBackend* backend = loadBackend();
    QVERIFY(backend);
    QTRY_VERIFY_WITH_TIMEOUT(!deviceOpen(), 10000);
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    const Outcome lost;
    backend->playSamples(std::vector<std::int16_t>(1600, 900), 16000, lost.callback());
    QTRY_COMPARE_WITH_TIMEOUT(lost(), 0, 10000);
    QVERIFY(!deviceOpen());
    qputenv("SDL_AUDIODRIVER", "dummy");
    // Opening is tried again at a play a second or more after the failure.
    bool played = false;
    for (int attempt = 0; attempt < 50 && !played; ++attempt) {
      const Outcome phrase;
      backend->playSamples(std::vector<std::int16_t>(1600, 900), 16000, phrase.callback());
      QTRY_VERIFY_WITH_TIMEOUT(phrase() >= 0, 10000);
      played = phrase() == 1;
      if (!played) QTest::qWait(200);
    }
    QVERIFY(played);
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
