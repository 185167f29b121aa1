#pragma once
// The book's windows sit above its rules: only what links orv_book_windows (the windows
// themselves, the program, the tests, the bench) may include one, so a rule of book/ that
// includes a window fails to compile here.
#ifndef ORV_BOOK_WINDOWS
#error "a rule of book/ may not include a window of book/windows/"
#endif
