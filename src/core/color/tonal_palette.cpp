#include "tonal_palette.h"

#include "hct.h"

quint32 TonalPalette::tone(double t) const
{
    return Hct::solve(hue, chroma, t);
}
