// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Output.h"
#include "art/ToolMain.h"

// kestrum_frames <folder>: the 69 frame pictures the program plays.
int main(int argc, char** argv)
{
    return art::runTool(argc, argv, art::writeFrames);
}
