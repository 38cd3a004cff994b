#pragma once

// The data of an authored node graph.

#include "engine/base/Math.h"
#include "engine/scene/Asset.h"
#include "venmora/common/Namespaces.h"

#include <vector>

namespace Venmora::Common {

struct GraphEdgeData {
    int nextID = 0; // the node that it leads to

    REFLECT(GraphEdgeData, (), nextID)
};

class AGraphNodeData {
public:
    virtual ~AGraphNodeData() = default;

    std::unique_ptr<AGraphNodeData> CreateCopy() const {
        std::unique_ptr<AGraphNodeData> copy = CreateCopyData();
        copy->position = position;
        copy->edges = edges;
        return copy;
    }

    Vector2 position; // in an editor's view
    std::vector<GraphEdgeData> edges;

    REFLECT(AGraphNodeData, (), position, edges)

protected:
    // A new node of the same kind with that kind's own data.
    virtual std::unique_ptr<AGraphNodeData> CreateCopyData() const = 0;
};

class EntryNodeData : public AGraphNodeData {
    std::unique_ptr<AGraphNodeData> CreateCopyData() const override { return std::make_unique<EntryNodeData>(*this); }
};

class ExitNodeData : public AGraphNodeData {
    std::unique_ptr<AGraphNodeData> CreateCopyData() const override { return std::make_unique<ExitNodeData>(*this); }
};

struct AGraphData {
    std::vector<std::unique_ptr<AGraphNodeData>> nodes;

    REFLECT(AGraphData, (), nodes)
};

// An asset that holds one graph.
template <std::derived_from<AGraphData> Graph>
class CustomGraph : public DataAsset {
public:
    // A new graph with copies of the nodes.
    Graph CopyGraph() const {
        Graph copy;
        for (const auto& node : graph.nodes) copy.nodes.push_back(node ? node->CreateCopy() : nullptr);
        return copy;
    }

    Graph graph;

    REFLECT(CustomGraph, DataAsset, graph)
};

} // namespace Venmora::Common
