// Sets of pipes and marker displacements, for checking which pipes an animation moved and which way.
#pragma once

#include "flow/pipetable.h"

#include <QMetaType>
#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <vector>

using PipeSet = std::vector<Pipe>;
Q_DECLARE_METATYPE(PipeSet)

// The pipes in their table order, as Model::movedPipes lists them.
inline PipeSet sorted(PipeSet pipes)
{
    std::sort(pipes.begin(), pipes.end());
    return pipes;
}

// Sorted names, so that a failing comparison lists the pipes that differ.
inline QStringList pipeNames(const PipeSet &pipes)
{
    QStringList names;
    for (Pipe pipe : pipes)
        names << QString::fromLatin1(rowOf(pipe).name);
    names.sort();
    return names;
}

inline PipeSet joined(std::initializer_list<PipeSet> groups)
{
    PipeSet all;
    for (const PipeSet &group : groups)
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

// The displacement of one move of 2 pixels in a direction, along the pipe's axis.
constexpr int oneStep(FlowDirection direction)
{
    return direction == FlowDirection::Down || direction == FlowDirection::Right ? 2 : -2;
}

// How far the first marker of a pipe (the one laid out 10 pixels from the pipe's start) moved between two
// snapshots of Model::allMarkerPositions(). A few steps from the start it has not wrapped yet.
inline int firstMarkerShift(
    const std::vector<std::vector<int>> &before, const std::vector<std::vector<int>> &after, Pipe pipe)
{
    const std::size_t i = std::size_t(pipe);
    return after.at(i).at(0) - before.at(i).at(0);
}
