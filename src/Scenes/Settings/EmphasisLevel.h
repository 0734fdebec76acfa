#pragma once

// How strongly an action row of the settings shows: `less` dims the whole row to half.
enum class EmphasisLevel
{
    normal,
    less
};
