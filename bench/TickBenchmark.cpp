// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/Unit1.h"
#include "support/qt/FrameFolder.h"

#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

// One tick through the program's own path (read, decode, show one 600 × 400 24-bit frame) beside a plain
// read of the same bytes, the floor that no decoder can go under.
namespace {

const QtFrameFolder& frames()
{
    static const QtFrameFolder folder;
    static const bool written = [] {
        folder.writeFrames(0, 8);
        return true;
    }();
    static_cast<void>(written);
    return folder;
}

void tickThroughProgram(benchmark::State& state)
{
    TForm1 form(frames().executableDir());
    form.Button1Click();
    // The clock waits: only the measured calls tick.
    form.Button6Click();
    for (auto _ : state)
        form.Timer1Timer();
}

void plainRead(benchmark::State& state)
{
    const QByteArray path = QFile::encodeName(frames().framePath(1));
    std::vector<char> buffer(1 << 20);
    for (auto _ : state) {
        const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
        ssize_t total = 0;
        for (ssize_t got = 1; got > 0; total += got)
            got = read(fd, buffer.data(), buffer.size());
        close(fd);
        benchmark::DoNotOptimize(total);
    }
}

} // namespace

BENCHMARK(tickThroughProgram)->Unit(benchmark::kMicrosecond);
BENCHMARK(plainRead)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
