/*
 * The twelve song entries in F1 to F12 order; Update walks them in this order and Create starts
 * entry 0.
 */
#include "intro/song_table.h"

// Key codes rise by one with the index, so entry i answers to key 112 + i.
const SongEntry songTable[12] = {
    {112, "songs/neonrise.dat", "Neon Rise"},       {113, "songs/frostbyte.dat", "Frostbyte"},
    {114, "songs/chipchase.dat", "Chip Chase"},     {115, "songs/lunarloop.dat", "Lunar Loop"},
    {116, "songs/pixeldawn.dat", "Pixel Dawn"},     {117, "songs/voidwalk.dat", "Void Walker"},
    {118, "songs/sunburst.dat", "Sunburst Boogie"}, {119, "songs/deepcore.dat", "Deep Core"},
    {120, "songs/arcadia.dat", "Arcadia"},          {121, "songs/rainwave.dat", "Rain on Wires"},
    {122, "songs/starfall.dat", "Starfall"},        {123, "songs/finale.dat", "The Last Scroll"},
};
