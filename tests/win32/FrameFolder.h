#pragma once

#include <cstdint>
#include <filesystem>

// A temporary program folder with its own Pictures folder, filled with small frames on demand. Each frame n is
// one colour, frameColour(n), so a test can tell from the pixels which frame is shown.
class FrameFolder {
public:
    FrameFolder();
    ~FrameFolder();
    FrameFolder(const FrameFolder&) = delete;
    FrameFolder& operator=(const FrameFolder&) = delete;

    const std::filesystem::path& executableDir() const { return dir_; }
    std::filesystem::path framePath(int n) const;

    // Frame n as a 24-bit Windows bitmap of the given size.
    void writeFrame(int n, int width = 600, int height = 400) const;
    void writeFrames(int first, int last) const;
    void removeFrame(int n) const;

    // 0xAARRGGBB, opaque.
    static std::uint32_t frameColour(int n);

private:
    std::filesystem::path dir_;
};
