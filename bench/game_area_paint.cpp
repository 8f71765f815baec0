// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The cost of one full paint of the game area and of one brick layout.
//
// A paint draws the frame, the background, the paddles, all 100 bricks (20 of
// them special, with their faces scaled into the bricks) and the ball into an
// image, and lays the field out anew as every paint does.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "app/pelloria_pro.h"
#include "app/zt_mod.h"
#include "platform/testing/test_doubles.h"
#include "ui/main/window1.h"

namespace {

Window1* window = nullptr;

// A game standing still on an area of the given size, with every brick
// present and 20 special ones spread over the field.
void prepareField(int width, int height) {
  Window1& w = *window;
  w.GameArea()->resize(width, height);
  w.oldw = width;
  w.oldh = height;
  w.goflag = 0;
  w.optionnum = 0;
  w.thedtype = 1;
  w.initbricks(true);
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 10; ++column) w.BrickType(row, column) = 0;
  }
  for (int n = 0; n < 20; ++n) {
    const int cell = (n * 37) % 100;
    w.BrickType(cell / 10, cell % 10) = 1 + n % 12;
  }
  w.BottomPaddleRect = {100, height - 21, 105, 15};
  w.BallRect = {width / 2, height - 47, 16, 16};
}

void paintInto(QImage& image) {
  QPainter painter(&image);
  platform::Graphics g(painter, image.width(), image.height());
  window->GameArea_Paint(*window->GameArea(), g);
}

void BM_GameAreaPaint(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  prepareField(width, height);
  QImage image(width, height, QImage::Format_RGB32);
  paintInto(image);  // loads the faces once, as the first paint of a run does
  for (auto _ : state) {
    paintInto(image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_GameAreaPaint)->Args({666, 436})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

void BM_InitBricks(benchmark::State& state) {
  prepareField(666, 436);
  for (auto _ : state) {
    window->initbricks(false);
    benchmark::DoNotOptimize(window->BrickRect(9, 9).left);
  }
}
BENCHMARK(BM_InitBricks)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  qputenv("HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QDir().mkpath(home.path() + QStringLiteral("/config"));

  PelloriaPro app(argc, argv);
  platform::testing::TestPlatform platform;
  app.inittheprefs();
  window = &Window1::instance();

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  // Gone without its close steps: nothing is saved.
  delete window;
  return 0;
}
