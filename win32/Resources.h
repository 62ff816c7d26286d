// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Identifiers shared by the resource script and the code. Controls and menu items keep their numbered names.

#define KestrumIcon 1
#define StartPicture 2

// Main window
#define Image1 100
#define Label1 101
#define Label2 102
#define Label3 103
#define Button1 111
#define Button2 112
#define Button3 113
#define Button4 114
#define Button5 115
#define Button6 116

// Main menu
#define Main1 200
#define N1 201
#define N2 202
#define N3 203
#define N4 204
#define N5 205
#define N6 206
#define N7 207
#define N8 208
#define N9 209
#define N10 210
#define N11 211
#define N12 212
#define N13 213
#define Speed1 220
#define Help1 221

// About window. The version label is not called Version: the Windows headers use that name.
#define OKButton 1 // IDOK, what the dialog manager sends for Enter
#define Panel1 301
#define ProgramIcon 302
#define ProductName 303
#define VersionLabel 304
#define Copyright 305
#define Comments 306
