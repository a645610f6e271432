/*
 * Holds the rows in a function-local static, built on first use, so static initialisers in other
 * files can add to it.
 */
#include "paired_figures.h"

namespace
{
std::vector<PairedFigure> &Rows()
{
    static std::vector<PairedFigure> rows;
    return rows;
}
} // namespace

int AddPairedFigure(const PairedFigure &pair)
{
    Rows().push_back(pair);
    return static_cast<int>(Rows().size()) - 1;
}

const std::vector<PairedFigure> &PairedFigures()
{
    return Rows();
}
