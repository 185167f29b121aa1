#pragma once
// Where a grid row of the book holds its cells (from 0), item for item STRKNIGA: the book
// window, the generation preview and the report by days show the same columns.
namespace book {

inline constexpr int kColId = 0;
inline constexpr int kColDatum = 1;
inline constexpr int kColVraboten = 2;
inline constexpr int kColSmena = 3;
inline constexpr int kColPocetok = 4;
inline constexpr int kColPauza = 5;
inline constexpr int kColKraj = 6;
inline constexpr int kColFirstCategory = 7;     // hours, then minutes, five times
inline constexpr int kColRedovnaCasovi = 7;
inline constexpr int kColRedovnaMinuti = 8;
inline constexpr int kColPrekuvremenaCasovi = 9;
inline constexpr int kColPrekuvremenaMinuti = 10;
inline constexpr int kColPraznikCasovi = 11;
inline constexpr int kColPraznikMinuti = 12;
inline constexpr int kColNokjnaCasovi = 13;
inline constexpr int kColNokjnaMinuti = 14;
inline constexpr int kColNedelaCasovi = 15;
inline constexpr int kColNedelaMinuti = 16;
inline constexpr int kColVkCasovi = 17;          // the effective hours
inline constexpr int kColVkMinuti = 18;
inline constexpr int kColKomentar = 19;
inline constexpr int kColVraboteniId = 20;
inline constexpr int kBookColumns = 21;

} // namespace book
