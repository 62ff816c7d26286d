// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Output.h"
#include "art/ToolMain.h"

// kestrum_assets <folder>: the start picture, the emblem and the icon images built into the program.
int main(int argc, char** argv)
{
    return art::runTool(argc, argv, art::writeAssets);
}
