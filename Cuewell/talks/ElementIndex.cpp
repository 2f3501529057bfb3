/*
 * Walks an XML tree once to number its elements, then answers lookups by name from sorted lists of
 * those numbers. The queries only read what the constructor filled: range() picks a slice of one
 * name's list, and under() and first() map it back to nodes. Nodes are recognised by their pugixml
 * object pointer, so the document must outlive the index and keep its structure.
 */
#include "Cuewell/talks/ElementIndex.h"

#include "Cuewell/works/XmlWalk.h"

#include <algorithm>

ElementIndex::ElementIndex(const pugi::xml_node& root) : root_(root) {
    XmlWalk::below(
        root,
        [this](const pugi::xml_node& node) {
            if (node.type() != pugi::node_element) {
                return XmlWalk::Step::over;
            }
            const int number = int(order_.size());
            order_.push_back(node);
            end_.push_back(number + 1);
            number_.emplace(node.internal_object(), number);
            byName_[localName(node)].push_back(number);
            return XmlWalk::Step::into;
        },
        [this](const pugi::xml_node& node) {
            if (node.type() == pugi::node_element) {
                end_[size_t(number_.at(node.internal_object()))] = int(order_.size());
            }
        });
}

std::span<const int> ElementIndex::range(const pugi::xml_node& node, const QByteArray& name) const {
    const auto named = byName_.constFind(name);
    if (named == byName_.cend()) {
        return {};
    }
    const std::vector<int>& numbers = *named;
    // The root has no number of its own, and every indexed element lies below it.
    if (node == root_) {
        return numbers;
    }
    const auto found = number_.find(node.internal_object());
    if (found == number_.end()) {
        return {};
    }
    const int number = found->second;
    // Descendants carry the numbers after the node's own, up to but not including its end. With
    // node 4 ending at 9 and a name at 2, 4, 6 and 9, the slice holds only 6.
    const auto begin = std::upper_bound(numbers.begin(), numbers.end(), number);
    const auto end = std::lower_bound(begin, numbers.end(), end_[size_t(number)]);
    return {begin, end};
}

std::vector<pugi::xml_node> ElementIndex::under(const pugi::xml_node& node, const QByteArray& name) const {
    std::vector<pugi::xml_node> found;
    for (const int at : range(node, name)) {
        found.push_back(order_[size_t(at)]);
    }
    return found;
}

std::vector<pugi::xml_node> ElementIndex::under(const pugi::xml_node& node,
                                                std::initializer_list<QByteArray> names) const {
    std::vector<int> numbers;
    for (const QByteArray& name : names) {
        const std::span<const int> found = range(node, name);
        numbers.insert(numbers.end(), found.begin(), found.end());
    }
    // Each name's numbers are sorted, but names interleave: 3, 7 and then 5 must become 3, 5, 7.
    std::sort(numbers.begin(), numbers.end());
    std::vector<pugi::xml_node> found;
    found.reserve(numbers.size());
    for (const int at : numbers) {
        found.push_back(order_[size_t(at)]);
    }
    return found;
}

pugi::xml_node ElementIndex::first(const pugi::xml_node& node, const QByteArray& name) const {
    const std::span<const int> found = range(node, name);
    return found.empty() ? pugi::xml_node() : order_[size_t(found.front())];
}

QByteArray ElementIndex::localName(const pugi::xml_node& node) {
    const QByteArray name(node.name());
    // Without a colon lastIndexOf gives -1, so the cut starts at 0 and keeps the whole name.
    return name.mid(name.lastIndexOf(':') + 1);
}

pugi::xml_node ElementIndex::child(const pugi::xml_node& element, const QByteArray& name) {
    for (const pugi::xml_node& each : element.children()) {
        if (each.type() == pugi::node_element && localName(each) == name) {
            return each;
        }
    }
    return {};
}
