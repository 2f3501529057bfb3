#pragma once

#include <QByteArray>
#include <QHash>

#include <pugixml.hpp>

#include <initializer_list>
#include <span>
#include <unordered_map>
#include <vector>

// The elements of an XML tree numbered in document order, once, by local
// name (namespace prefixes never matter), so that "every element named n
// below this one" is a range found by binary search rather than a walk:
// queries stay cheap whatever the nesting, and building the index walks the
// tree without recursion.
class ElementIndex {
public:
    // Indexes every element below root (root itself not included).
    explicit ElementIndex(const pugi::xml_node& root);

    // The elements below node whose local name is name, in document order;
    // node is the root or an element of the index.
    std::vector<pugi::xml_node> under(const pugi::xml_node& node, const QByteArray& name) const;
    // The elements below node with any of the local names, in document order.
    std::vector<pugi::xml_node> under(const pugi::xml_node& node, std::initializer_list<QByteArray> names) const;
    // The first of them, or an empty node.
    pugi::xml_node first(const pugi::xml_node& node, const QByteArray& name) const;
    // The first of them for which wanted(element) holds, or an empty node.
    template <class Wanted>
    pugi::xml_node first(const pugi::xml_node& node, const QByteArray& name, Wanted wanted) const {
        for (const int at : range(node, name)) {
            if (wanted(order_[size_t(at)])) {
                return order_[size_t(at)];
            }
        }
        return {};
    }

    // The local name of a node: its name after any prefix.
    static QByteArray localName(const pugi::xml_node& node);
    // The first direct child element with that local name, or an empty node.
    static pugi::xml_node child(const pugi::xml_node& element, const QByteArray& name);

private:
    std::span<const int> range(const pugi::xml_node& node, const QByteArray& name) const;

    pugi::xml_node root_;
    // Elements by their number, and the number after each one's last
    // descendant.
    std::vector<pugi::xml_node> order_;
    std::vector<int> end_;
    std::unordered_map<const void*, int> number_;
    QHash<QByteArray, std::vector<int>> byName_;
};
