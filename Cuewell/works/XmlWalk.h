#pragma once

#include <pugixml.hpp>

// Visits the nodes below an XML node in document order without recursion,
// by the tree's own parent and sibling links, so no depth of nesting in a
// document can exhaust the stack.
class XmlWalk {
public:
    enum class Step {
        // Go on with the node's next sibling.
        over,
        // Go into the node's children, then call leave for the node.
        into,
        // End the walk.
        stop,
    };

    // enter(node) says what to do with each node; leave(node) follows the
    // children of every node entered with Step::into (at once for a node
    // without children).
    template <class Enter, class Leave>
    static void below(const pugi::xml_node& root, Enter enter, Leave leave) {
        pugi::xml_node node = root.first_child();
        while (node) {
            const Step step = enter(node);
            if (step == Step::stop) {
                return;
            }
            if (step == Step::into) {
                if (const pugi::xml_node child = node.first_child()) {
                    node = child;
                    continue;
                }
                leave(node);
            }
            while (!node.next_sibling()) {
                node = node.parent();
                if (!node || node == root) {
                    return;
                }
                leave(node);
            }
            node = node.next_sibling();
        }
    }

    // The text of every text and CDATA node below the node, in order.
    template <class Append>
    static void texts(const pugi::xml_node& root, Append append) {
        below(
            root,
            [&append](const pugi::xml_node& node) {
                if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
                    append(node.value());
                    return Step::over;
                }
                return node.type() == pugi::node_element ? Step::into : Step::over;
            },
            [](const pugi::xml_node&) {});
    }
};
