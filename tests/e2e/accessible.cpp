// Walking the program's accessible objects as a screen reader does.
#include "e2e/accessible.h"

namespace e2e {
namespace {

std::string taken(gchar *owned)
{
    std::string copy = owned ? owned : "";
    g_free(owned);
    return copy;
}

void walk(AtspiAccessible *object, std::vector<Node> &nodes)
{
    Node node { taken(atspi_accessible_get_role_name(object, nullptr)), taken(atspi_accessible_get_name(object, nullptr)),
                taken(atspi_accessible_get_description(object, nullptr)) };
    if (AtspiComponent *component = atspi_accessible_get_component_iface(object)) {
        if (AtspiRect *box = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, nullptr))
            node.box = *box, g_free(box);
        g_object_unref(component);
    }
    nodes.push_back(node);
    for (int i = 0; i < atspi_accessible_get_child_count(object, nullptr); ++i)
        if (AtspiAccessible *child = atspi_accessible_get_child_at_index(object, i, nullptr))
            walk(child, nodes), g_object_unref(child);
}

} // namespace

std::vector<Node> programNodes()
{
    while (g_main_context_iteration(nullptr, FALSE)) { // the library learns of new windows from its bus
    }
    std::vector<Node> nodes;
    AtspiAccessible *desktop = atspi_get_desktop(0);
    for (int i = 0; i < atspi_accessible_get_child_count(desktop, nullptr); ++i)
        if (AtspiAccessible *app = atspi_accessible_get_child_at_index(desktop, i, nullptr)) {
            atspi_accessible_clear_cache(app); // a report shown since the last look is a new child
            if (taken(atspi_accessible_get_name(app, nullptr)) == "tarnvel")
                walk(app, nodes);
            g_object_unref(app);
        }
    g_object_unref(desktop);
    return nodes;
}

} // namespace e2e
