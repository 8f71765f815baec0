// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The sound and speech back-ends loaded from their modules: where they are
// found, silence without them, plays asked for while the module loads or
// decodes, the mixer's rules (a sound restarts rather than overlapping itself, different
// sounds overlap, a few channels, each sound decoded once and whole, a sound
// that waited too long dropped), the device open only while something plays
// and opened again after a loss or, after a failed open, a second later, its
// period, damaged WAV files given to the real decoder, how a phrase's end
// reaches the speech queue, phrases without samples, voices after voices,
// and a clean and prompt end of the program in either order, also while a
// phrase is made or spoken.
// SDL's dummy driver stands in for a sound card; a stand-in sound module
// (fake_audio_module.h) for the module where only the loader is tested.
#include <SDL.h>
#include <SDL_mixer.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "fake_audio_module.h"
#include "platform/files.h"
#include "platform/module_audio.h"
#include "platform/module_speech.h"
#include "platform/modules.h"
#include "support/bytes_read.h"
#include "support/scoped_environment.h"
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

// A quiet tone, `ms` milliseconds long.
QByteArray tone(int ms) {
  WavShape s;
  s.data.resize(qsizetype(s.rate) * 2 * ms / 1000);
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

// The stand-in sound module's state, cleared.
pelloria::test::FakeAudioModule* fakeAudio() {
  QLibrary module(QStringLiteral(FAKE_AUDIO_MODULE));
  auto entry = reinterpret_cast<pelloria::test::FakeAudioStateEntry>(
      modules::resolve(module, pelloria::test::kFakeAudioState));
  if (!entry) return nullptr;
  entry()->reset();
  return entry();
}

// A folder that holds the stand-in in the sound module's place, beside the
// real speech module, with the stand-in's state cleared.
struct FakeAudioFolder {
  QTemporaryDir dir;
  pelloria::test::FakeAudioModule* fake = fakeAudio();
  QString path() const { return dir.path(); }
  bool ready() const {
    return fake &&
           QFile::link(QStringLiteral(FAKE_AUDIO_MODULE), modules::path(path(), modules::kAudio)) &&
           QFile::link(modules::path(modules::folder(), modules::kSpeech),
                       modules::path(path(), modules::kSpeech));
  }
  ~FakeAudioFolder() {
    if (fake) fake->reset();
  }
};

// The one channel playing and its sound's length in bytes; -1 unless exactly
// one plays on an open device.
qsizetype bytesOfTheOneChannelPlaying() {
  if (!deviceOpen() || Mix_Playing(-1) != 1) return -1;
  for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
    if (Mix_Playing(channel)) return qsizetype(Mix_GetChunk(channel)->alen);
  }
  return -1;
}

// What the mixer hands the device per period, in bytes; set by the mixer's
// own thread.
std::atomic<int> g_bytesPerPeriod{0};

// A sound module back-end whose phrases end at once, played or not as told;
// it plays no sound.
class ScriptedBackend final : public modules::AudioBackend {
 public:
  explicit ScriptedBackend(bool played) : played_(played) {}
  SoundRef open(const QString&) override { return nullptr; }
  void playSamples(std::vector<std::int16_t> samples, int,
                   std::function<void(bool)> done) override {
    if (!samples.empty()) {
      ++phrases;
      std::lock_guard lock(mutex_);
      lengths_.push_back(samples.size());
    }
    done(played_);
  }
  bool finishPending(int) override { return true; }
  // The number of samples of each phrase handed on, in order.
  std::vector<std::size_t> lengths() const {
    std::lock_guard lock(mutex_);
    return lengths_;
  }
  std::atomic<int> phrases{0};

 private:
  const bool played_;
  mutable std::mutex mutex_;
  std::vector<std::size_t> lengths_;
};

// The states a voice reported, in order, as names.
class StateLog {
 public:
  std::function<void(modules::Voice::State)> listener() {
    return [this](modules::Voice::State s) {
      static const char* const names[] = {"Ready", "Speaking", "Error"};
      std::lock_guard lock(mutex_);
      states_.append(QString::fromLatin1(names[int(s)]));
    };
  }
  QStringList states() const {
    std::lock_guard lock(mutex_);
    return states_;
  }

 private:
  mutable std::mutex mutex_;
  QStringList states_;
};

// A voice of the real speech module over `backend`, its states logged.
struct LoggedVoice {
  StateLog log;  // outlives the voice, which reports to it
  std::unique_ptr<modules::Voice> voice;
  explicit LoggedVoice(modules::AudioBackend& backend) {
    auto entry = reinterpret_cast<modules::SpeechEntry>(
        modules::resolve(modules::folder(), modules::kSpeech, modules::kSpeechEntry));
    if (entry) voice.reset(entry(&backend));
    if (voice) voice->setListener(log.listener());
  }
};

}  // namespace

class BackendModulesTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString longSound_;
  QString shortSound_;  // plays for a few seconds
  QString briefSound_;  // plays for a tenth of a second

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    longSound_ = writeFile(dir_, QStringLiteral("long.wav"), tone(1000 * kLongSoundSeconds));
    QVERIFY(!longSound_.isEmpty());
    shortSound_ = writeFile(dir_, QStringLiteral("short.wav"), tone(3000));
    QVERIFY(!shortSound_.isEmpty());
    briefSound_ = writeFile(dir_, QStringLiteral("brief.wav"), tone(100));
    QVERIFY(!briefSound_.isEmpty());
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

  // A play asked for while the module loads is handed to it once loaded,
  // unless it waited longer than 250 ms by then.
  void aPlayDuringLoadingStartsOnceLoadedUnlessStale_data() {
    QTest::addColumn<int>("loadMs");
    QTest::addColumn<bool>("played");
    QTest::newRow("loaded at once") << 0 << true;
    QTest::newRow("loaded in 100 ms") << 100 << true;
    QTest::newRow("loaded in 400 ms: too late") << 400 << false;
  }
  void aPlayDuringLoadingStartsOnceLoadedUnlessStale() {
    QFETCH(int, loadMs);
    QFETCH(bool, played);
    const FakeAudioFolder standIn;
    QVERIFY(standIn.ready());
    pelloria::test::FakeAudioModule* fake = standIn.fake;
    fake->loadMs = loadMs;
    ModuleAudio audio(standIn.path());
    const SoundRef sound = audio.open(longSound_);
    QVERIFY(sound);
    sound->play();
    QVERIFY(audio.waitForBackend(60000));
    const auto playedSoFar = [fake] {
      std::lock_guard lock(fake->mutex);
      return fake->played;
    };
    QCOMPARE(playedSoFar(), played ? QStringList{longSound_} : QStringList{});
    // Once loaded, a play goes to the module at once.
    sound->play();
    QCOMPARE(playedSoFar().size(), played ? 2 : 1);
  }

  // While the loader decodes the sounds that waited for the module, a play
  // asked for meanwhile returns at once (the UI thread never waits for a
  // decode) and starts after them.
  void aPlayDuringADecodeDoesNotWaitForIt() {
    const FakeAudioFolder standIn;
    QVERIFY(standIn.ready());
    pelloria::test::FakeAudioModule* fake = standIn.fake;
    const auto underTheLock = [fake](auto read) {
      std::lock_guard lock(fake->mutex);
      return read();
    };
    {
      std::lock_guard lock(fake->mutex);
      fake->holdDecodes = true;
    }
    ModuleAudio audio(standIn.path());
    const SoundRef first = audio.open(longSound_);
    const SoundRef second = audio.open(shortSound_);
    QVERIFY(first && second);
    first->play();
    QTRY_COMPARE_WITH_TIMEOUT(underTheLock([fake] { return fake->decoding; }), 1, 10000);
    auto asked = std::async(std::launch::async, [&second] { second->play(); });
    const bool returned = asked.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    fake->releaseDecodes();
    asked.wait();
    QVERIFY2(returned, "a play waited for a decode");
    QVERIFY(audio.waitForBackend(60000));
    QCOMPARE(underTheLock([fake] { return fake->played; }), (QStringList{longSound_, shortSound_}));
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
    QVERIFY(deviceOpen());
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

  // A sound is decoded at its first play only: its file is not read again.
  void aSoundIsDecodedOnce() {
    QTemporaryDir folder;
    const QByteArray bytes = tone(10000);
    const QString path = writeFile(folder, QStringLiteral("once.wav"), bytes);
    QVERIFY(!path.isEmpty());
    ModuleAudio audio(modules::folder());
    const SoundRef sound = audio.open(path);
    QVERIFY(sound);
    const qint64 before = pelloria::test::bytesReadSoFar();
    sound->play();
    QVERIFY(audio.waitForBackend(60000));
    const qint64 first = pelloria::test::bytesReadSoFar();
    sound->play();
    QVERIFY(audio.waitForBackend(60000));
    const qint64 second = pelloria::test::bytesReadSoFar();
    QVERIFY2(first - before >= bytes.size(),
             qPrintable(QStringLiteral("the first play read %1 bytes").arg(first - before)));
    QVERIFY2(second - first < bytes.size() / 10,
             qPrintable(QStringLiteral("the second play read %1 bytes").arg(second - first)));
  }

  // Every sound is converted whole into the mixer's format (44.1 kHz, 16-bit
  // stereo: 4 bytes a frame), whatever its own format; a phrase too.
  void aConvertedSoundPlaysWhole_data() {
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("phrase");
    QTest::addColumn<qsizetype>("bytes");
    // One second of each: 44100 frames of 4 bytes.
    QTest::newRow("8 kHz mono 16-bit") << 8000 << 1 << 16 << false << qsizetype(176400);
    QTest::newRow("22.05 kHz stereo 8-bit") << 22050 << 2 << 8 << false << qsizetype(176400);
    QTest::newRow("44.1 kHz stereo 16-bit, as it is")
        << 44100 << 2 << 16 << false << qsizetype(176400);
    QTest::newRow("a phrase, 16 kHz mono") << 16000 << 1 << 16 << true << qsizetype(176400);
  }
  void aConvertedSoundPlaysWhole() {
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, bits);
    QFETCH(bool, phrase);
    QFETCH(qsizetype, bytes);
    modules::AudioBackend* backend = loadBackend();
    QVERIFY(backend);
    SoundRef sound;
    const Outcome ended;
    if (phrase) {
      backend->playSamples(std::vector<std::int16_t>(std::size_t(rate), 900), rate,
                           ended.callback());
    } else {
      WavShape shape;
      shape.rate = quint32(rate);
      shape.channels = quint16(channels);
      shape.bits = quint16(bits);
      shape.data = QByteArray(qsizetype(rate) * channels * bits / 8, '\x50');
      const QString path = writeFile(dir_, QStringLiteral("second.wav"), wavBytes(shape));
      QVERIFY(!path.isEmpty());
      sound = backend->open(path);
      QVERIFY(sound);
      sound->play();
    }
    QVERIFY(backend->finishPending(60000));
    const qsizetype played = bytesOfTheOneChannelPlaying();
    // The resampler may round off a few frames at the end.
    QVERIFY2(qAbs(played - bytes) <= 4 * 64,
             qPrintable(QStringLiteral("%1 bytes play, not %2").arg(played).arg(bytes)));
    if (phrase) {
      Mix_HaltChannel(-1);
      QTRY_VERIFY_WITH_TIMEOUT(ended() >= 0, 10000);
    }
    sound.reset();
    QVERIFY(backend->finishPending(60000));
  }

  // The device's thread is held back (it reports a phrase's end to a
  // listener that takes its time): a sound asked for meanwhile starts only
  // if it waited less than 250 ms.
  void aSoundThatWaitedTooLongDoesNotStart_data() {
    QTest::addColumn<int>("heldMs");
    QTest::addColumn<int>("playing");
    QTest::newRow("not held: it starts") << 0 << 2;
    QTest::newRow("held 400 ms: dropped") << 400 << 1;
  }
  void aSoundThatWaitedTooLongDoesNotStart() {
    QFETCH(int, heldMs);
    QFETCH(int, playing);
    modules::AudioBackend* backend = loadBackend();
    QVERIFY(backend);
    const SoundRef keepsItOpen = backend->open(longSound_);
    const SoundRef late = backend->open(longSound_);
    QVERIFY(keepsItOpen && late);
    QVERIFY(playsAloneOnAnOpenDevice(*backend, keepsItOpen));
    auto held = std::make_shared<std::atomic<bool>>(false);
    std::promise<void> asked;
    backend->playSamples(std::vector<std::int16_t>(1600, 900), 16000,
                         [held, go = asked.get_future().share(), heldMs](bool) {
                           *held = true;
                           go.wait();
                           std::this_thread::sleep_for(std::chrono::milliseconds(heldMs));
                         });
    QTRY_VERIFY_WITH_TIMEOUT(*held, 10000);
    late->play();
    asked.set_value();
    QVERIFY(backend->finishPending(60000));
    QVERIFY(deviceOpen());
    QCOMPARE(Mix_Playing(-1), playing);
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
  // on. Opening is tried again only a second after the failure: a phrase
  // asked for within that second ends unplayed though a device could be
  // had, one asked for after it plays.
  void withoutADeviceAPhraseEndsUnplayedUntilOneReturns() {
    modules::AudioBackend* backend = loadBackend();
    QVERIFY(backend);
    QTRY_VERIFY_WITH_TIMEOUT(!deviceOpen(), 10000);
    // Asks for a phrase; how long after `since` it was asked.
    const auto askForAPhrase = [backend](const Outcome& phrase,
                                         std::chrono::steady_clock::time_point since) {
      const auto askedAfter = std::chrono::steady_clock::now() - since;
      backend->playSamples(std::vector<std::int16_t>(1600, 900), 16000, phrase.callback());
      return askedAfter;
    };
    const auto failedAt = std::chrono::steady_clock::now();
    {
      pelloria::test::ScopedEnvironmentVariable driver("SDL_AUDIODRIVER", "no-such-driver");
      const Outcome lost;
      askForAPhrase(lost, failedAt);
      QTRY_COMPARE_WITH_TIMEOUT(lost(), 0, 10000);
    }
    QVERIFY(!deviceOpen());
    int earlyTries = 0;
    for (;;) {
      const Outcome phrase;
      const auto askedAfter = askForAPhrase(phrase, failedAt);
      QTRY_VERIFY_WITH_TIMEOUT(phrase() >= 0, 10000);
      if (askedAfter < std::chrono::milliseconds(500)) {
        QVERIFY2(phrase() == 0, "a phrase asked for within the second after the failure played");
        ++earlyTries;
      } else if (phrase() == 1) {
        QVERIFY2(askedAfter >= std::chrono::milliseconds(900), "opened before the second was up");
        break;
      }
      QVERIFY2(askedAfter < std::chrono::seconds(10), "no phrase played after the second");
      QTest::qWait(100);
    }
    QVERIFY(earlyTries > 0);
  }

  // A phrase that the sound module could not play reaches the voice's
  // listener, the speech queue's engine, as an error; one that played, as
  // its end. Either way the voice goes on to the next phrase.
  void aVoiceReportsHowItsPhraseEnded_data() {
    QTest::addColumn<bool>("played");
    QTest::addColumn<QString>("end");
    QTest::newRow("played") << true << "Ready";
    QTest::newRow("not played") << false << "Error";
  }
  void aVoiceReportsHowItsPhraseEnded() {
    QFETCH(bool, played);
    QFETCH(QString, end);
    ScriptedBackend backend(played);
    LoggedVoice speaker(backend);
    QVERIFY(speaker.voice);
    speaker.voice->say(QStringLiteral("Hello"));
    QTRY_COMPARE_WITH_TIMEOUT(speaker.log.states(), (QStringList{"Speaking", end}), 10000);
    speaker.voice->say(QStringLiteral("Again"));
    QTRY_COMPARE_WITH_TIMEOUT(speaker.log.states(), (QStringList{"Speaking", end, "Speaking", end}),
                              10000);
    QCOMPARE(backend.phrases.load(), 2);
  }

  // A phrase of which flite makes no samples is not played: it ends as an
  // error, though the sound module would play anything it is given, and
  // nothing reaches the sound module. The sound module itself plays no
  // phrase without samples, and the sound playing meanwhile goes on.
  void aPhraseWithoutSamplesEndsAsAnError_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("a blank") << " ";
    QTest::newRow("dots") << "...";
    QTest::newRow("exclamation marks") << "!!!";
  }
  void aPhraseWithoutSamplesEndsAsAnError() {
    QFETCH(QString, text);
    ScriptedBackend backend(true);
    LoggedVoice speaker(backend);
    QVERIFY(speaker.voice);
    speaker.voice->say(text);
    QTRY_COMPARE_WITH_TIMEOUT(speaker.log.states(), (QStringList{"Speaking", "Error"}), 10000);
    QCOMPARE(backend.phrases.load(), 0);

    modules::AudioBackend* audio = loadBackend();
    QVERIFY(audio);
    const SoundRef sound = audio->open(longSound_);
    QVERIFY(sound);
    QVERIFY(playsAloneOnAnOpenDevice(*audio, sound));
    const Outcome phrase;
    audio->playSamples({}, 16000, phrase.callback());
    QVERIFY(audio->finishPending(60000));
    QCOMPARE(phrase(), 0);
    QVERIFY(deviceOpen());
    QCOMPARE(Mix_Playing(-1), 1);
  }

  // flite's voice is one for the whole process: a voice made after another,
  // or beside it (and speaking before the other goes), still speaks once
  // the other is gone, and says the same phrase the same way. (Freeing
  // flite's voice with the first shows here as a crash at times, and
  // always under the address sanitizer.)
  void aVoiceSpeaksAfterAnotherIsGone_data() {
    QTest::addColumn<bool>("together");
    QTest::newRow("one after the other") << false;
    QTest::newRow("the second made while the first lives") << true;
  }
  void aVoiceSpeaksAfterAnotherIsGone() {
    QFETCH(bool, together);
    ScriptedBackend backend(true);
    auto first = std::make_unique<LoggedVoice>(backend);
    QVERIFY(first->voice);
    first->voice->say(QStringLiteral("Hello"));
    QTRY_COMPARE_WITH_TIMEOUT(first->log.states(), (QStringList{"Speaking", "Ready"}), 10000);
    std::unique_ptr<LoggedVoice> second;
    QStringList states;
    const auto speakWithTheSecond = [&] {
      if (!second) second = std::make_unique<LoggedVoice>(backend);
      QVERIFY(second->voice);
      second->voice->say(QStringLiteral("Hello"));
      states << "Speaking"
             << "Ready";
      QTRY_COMPARE_WITH_TIMEOUT(second->log.states(), states, 10000);
    };
    if (together) speakWithTheSecond();
    first.reset();
    speakWithTheSecond();
    const std::vector<std::size_t> lengths = backend.lengths();
    QCOMPARE(lengths.size(), std::size_t(together ? 3 : 2));
    for (std::size_t length : lengths) QCOMPARE(length, lengths[0]);
  }

  // Through the speech queue: after a phrase that could not be played the
  // next one starts at once, not at the queue's watchdog.
  void aPhraseNotPlayedLetsTheNextOneStart() {
    const FakeAudioFolder standIn;
    QVERIFY(standIn.ready());
    pelloria::test::FakeAudioModule* fake = standIn.fake;
    fake->phrasesPlay = false;
    ModuleSpeech speech(standIn.path());
    speech.speak(QStringLiteral("Hello"));
    speech.speak(QStringLiteral("Again"));
    QVERIFY(speech.loaded());
    const auto phrases = [fake] {
      std::lock_guard lock(fake->mutex);
      return fake->phrases;
    };
    QTRY_COMPARE_WITH_TIMEOUT(phrases().size(), std::size_t(2), 2 * SpeechQueue::kWatchdogMs);
    const auto gap = phrases()[1] - phrases()[0];
    QVERIFY2(
        gap < std::chrono::milliseconds(SpeechQueue::kWatchdogMs / 3),
        qPrintable(QStringLiteral("the next phrase came after %1 ms")
                       .arg(std::chrono::duration_cast<std::chrono::milliseconds>(gap).count())));
  }

  // The device's period is 2048 frames unless SDL_AUDIO_SAMPLES asks for
  // another power of two within reason.
  void thePeriodCanBeChosen_data() {
    QTest::addColumn<QString>("asked");
    QTest::addColumn<int>("frames");
    QTest::newRow("not asked") << QString() << 2048;
    QTest::newRow("256, the fewest") << "256" << 256;
    QTest::newRow("16384, the most") << "16384" << 16384;
    QTest::newRow("128: too few") << "128" << 2048;
    QTest::newRow("32768: too many") << "32768" << 2048;
    QTest::newRow("1000: no power of two") << "1000" << 2048;
    QTest::newRow("-1024") << "-1024" << 2048;
    QTest::newRow("not a number") << "many" << 2048;
  }
  void thePeriodCanBeChosen() {
    QFETCH(QString, asked);
    QFETCH(int, frames);
    modules::AudioBackend* backend = loadBackend();
    QVERIFY(backend);
    QTRY_VERIFY_WITH_TIMEOUT(!deviceOpen(), 10000);
    std::optional<pelloria::test::ScopedEnvironmentVariable> samples;
    if (!asked.isNull()) samples.emplace("SDL_AUDIO_SAMPLES", asked);
    const SoundRef sound = backend->open(shortSound_);
    QVERIFY(sound);
    QVERIFY(playsAloneOnAnOpenDevice(*backend, sound));
    g_bytesPerPeriod = 0;
    Mix_SetPostMix([](void*, Uint8*, int bytes) { g_bytesPerPeriod = bytes; }, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(g_bytesPerPeriod > 0, 10000);
    Mix_SetPostMix(nullptr, nullptr);
    QCOMPARE(g_bytesPerPeriod.load(), frames * 4);
    // The next row's setting counts from the next open.
    SDL_Event removed{};
    removed.type = SDL_AUDIODEVICEREMOVED;
    removed.adevice.iscapture = 0;
    QCOMPARE(SDL_PushEvent(&removed), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!deviceOpen(), 10000);
  }

  void theGamesSoundsDecode() {
    Audio* backend = loadBackend();
    QVERIFY(backend);
    for (const QString& name : {QStringLiteral("s1.wav"), QStringLiteral("bonus10.wav")}) {
      QVERIFY2(backend->open(QDir(resourcesFolder()).filePath(name)), qPrintable(name));
    }
  }

  // The program's end closes the device and stops the sound and speech
  // modules' threads, joining them, whether the application object is gone
  // by then or still there, and whether a sound plays, the device has
  // closed after it (the sound module's end then takes well under a
  // second), or a phrase is being made or spoken.
  void theProgramEndsCleanlyWithSoundPlaying_data() {
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QByteArray>("output");
    QTest::newRow("sound, application object gone first")
        << "after"
        << "sound" << longSound_ << QByteArray("playing");
    QTest::newRow("sound, application object still there")
        << "before"
        << "sound" << longSound_ << QByteArray("playing");
    QTest::newRow("device closed, application object gone first")
        << "after"
        << "closed" << briefSound_ << QByteArray("playing\nclosed");
    QTest::newRow("device closed, application object still there")
        << "before"
        << "closed" << briefSound_ << QByteArray("playing\nclosed");
    QTest::newRow("phrase being made, application object gone first")
        << "after"
        << "phrase"
        << "0" << QByteArray("speaking");
    QTest::newRow("phrase being spoken, application object still there")
        << "before"
        << "phrase"
        << "1500" << QByteArray("speaking");
  }
  void theProgramEndsCleanlyWithSoundPlaying() {
    QFETCH(QString, order);
    QFETCH(QString, what);
    QFETCH(QString, argument);
    QFETCH(QByteArray, output);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationDirPath() + "/backend_exit_order",
                {order, what, argument});
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.readAllStandardOutput().trimmed(), output);
    QCOMPARE(child.exitCode(), 0);
  }
};

int main(int argc, char** argv) {
  qputenv("SDL_AUDIODRIVER", "dummy");
  return pelloria::test::run<BackendModulesTest>(argc, argv);
}
#include "test_backend_modules.moc"
