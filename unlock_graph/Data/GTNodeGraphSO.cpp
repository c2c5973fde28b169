#include "unlock_graph/Data/GTNodeGraphSO.h"

#include <filesystem>
#include <functional>
#include <map>

#include "engine/core/StringFormat.h"
#include "engine/data/AssetReader.h"
#include "engine/log/Debug.h"

namespace ZEL::GT::ScriptableObjects {

using Data::GTLinkData;
using Data::GTNodeData;

void GTNodeGraphSO::Initialize() {
    Nodes = {};
}

namespace {

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// One node of the file, or an AssetError naming the node and the field. The errors of
// links left out are collected, to be logged once the node itself is kept; linkEntries
// gets the file position of each link read.
std::shared_ptr<GTNodeData> ReadNode(const AssetNode& entry, std::vector<std::string>& linkErrors,
                                     std::vector<size_t>& linkEntries) {
    if (!entry.IsObject()) entry.Fail("expected an object");
    AssetNode node = entry;
    if (entry.Has("id") && entry["id"].json().is_string()) node = entry.Labelled(entry.String("id"));

    auto data = std::make_shared<GTNodeData>();
    data->ID = node.String("id");
    data->SceneID = node.String("sceneId");
    if (data->SceneID.empty()) node["sceneId"].Fail("is empty; it must name a scene node");
    data->Level = node.Int("level");
    if (data->Level < 1) node["level"].Fail(text::Format("{0} is below 1, the first unlock", data->Level));
    data->Name = node.StringOr("name", "");
    std::string expected = GTNodeData::GeneratedID(data->SceneID, data->Level);
    if (data->ID != expected)
        node["id"].Fail(text::Format("expected {0}, the sceneId and the level joined by \"_\"", Quoted(expected)));

    if (node.Has("links")) {
        AssetNode links = node["links"];
        if (!links.IsArray()) links.Fail("expected an array");
        // A broken link leaves only itself out; its node and the other links stay.
        for (size_t i = 0; i < links.size(); ++i) {
            try {
                AssetNode link = links.At(i);
                if (!link.IsObject()) link.Fail("expected an object");
                GTLinkData l;
                l.NodeID = link.String("nodeId");
                l.Text = link.StringOr("text", "");
                data->Links->push_back(std::move(l));
                linkEntries.push_back(i);
            } catch (const AssetError& e) {
                linkErrors.push_back(std::string(e.what()) + "; the link is left out");
            }
        }
    }
    return data;
}

// Every node and link of a parsed file, each checked on its own.
std::shared_ptr<GTNodeGraphSO> FromAsset(const AssetNode& root) {
    AssetNode nodes = root["nodes"];
    if (!nodes.IsArray()) nodes.Fail("expected an array of nodes");
    auto graph = std::make_shared<GTNodeGraphSO>();
    graph->name = std::filesystem::path(root.file()).stem().string();

    std::map<std::string, size_t> firstEntryOfId;
    std::vector<AssetNode> entryOfNode;                  // the file entry of each kept node, for link errors
    std::vector<std::vector<size_t>> linkEntriesOfNode;  // and the file position of each of its links
    for (size_t i = 0; i < nodes.size(); ++i) {
        AssetNode entry = nodes.At(i);
        try {
            std::vector<std::string> linkErrors;
            std::vector<size_t> linkEntries;
            std::shared_ptr<GTNodeData> data = ReadNode(entry, linkErrors, linkEntries);
            auto [it, inserted] = firstEntryOfId.emplace(data->ID, i);
            if (!inserted)
                entry.Labelled(data->ID)["id"].Fail(
                    text::Format("{0} is already the id of nodes[{1}]", Quoted(data->ID), it->second));
            graph->Nodes.push_back(std::move(data));
            entryOfNode.push_back(entry.Labelled(graph->Nodes.back()->ID));
            linkEntriesOfNode.push_back(std::move(linkEntries));
            for (const std::string& error : linkErrors)
                Debug::LogError(error);
        } catch (const AssetError& e) {
            Debug::LogError(std::string(e.what()) + "; the node is left out");
        }
    }

    // Links may point forwards, so they are checked once every node is known.
    for (size_t n = 0; n < graph->Nodes.size(); ++n) {
        GTNodeData& data = *graph->Nodes[n];
        auto& links = *data.Links;
        std::vector<GTLinkData> kept;
        for (size_t i = 0; i < links.size(); ++i) {
            if (firstEntryOfId.count(links[i].NodeID)) {
                kept.push_back(links[i]);
                continue;
            }
            try {
                entryOfNode[n]["links"].At(linkEntriesOfNode[n][i])["nodeId"].Fail(
                    text::Format("{0} is no node of this graph", Quoted(links[i].NodeID)));
            } catch (const AssetError& e) {
                Debug::LogError(std::string(e.what()) + "; the link is left out");
            }
        }
        links = std::move(kept);
    }
    return graph;
}

std::shared_ptr<GTNodeGraphSO> Load(const std::function<AssetNode()>& read) {
    try {
        return FromAsset(read());
    } catch (const AssetError& e) {
        Debug::LogError(std::string(e.what()) + "; no unlock graph is loaded");
        return nullptr;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("An unlock graph cannot be loaded (") + e.what() + ")");
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<GTNodeGraphSO> GTNodeGraphSO::LoadFile(const std::string& path) {
    return Load([&] { return AssetNode::LoadFile(path); });
}

std::shared_ptr<GTNodeGraphSO> GTNodeGraphSO::Parse(const std::string& text, const std::string& fileLabel) {
    return Load([&] { return AssetNode::Parse(text, fileLabel); });
}

}  // namespace ZEL::GT::ScriptableObjects
