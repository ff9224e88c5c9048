#pragma once

// One cell of a page's tile grid. At level k the page is cut into 2^k x 2^k equal tiles; level 0 is the
// whole page as one image. Rows count from the bottom edge of the page, columns from the left edge.
struct TileKey
{
    int level = 0;
    int row = 0;
    int column = 0;

    bool operator==(const TileKey& other) const
    {
        return level == other.level && row == other.row && column == other.column;
    }
    bool operator!=(const TileKey& other) const { return !(*this == other); }
};
