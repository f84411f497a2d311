/*
 * Expands a sprite's drawing into one SVG document by walking its nodes and building a pugixml
 * tree. Children visits the nodes, Copies draws each with its reflection and turns, and Element
 * treats it as a plain element, a template call or another sprite, which all lead back to
 * Children. A Context goes down the walk with the variables in force and the file from which names
 * are looked up. References met on the way pull entries into the shared definitions, while
 * gradients gather in a map that is written out at the end.
 */
#include "tools/Bake/SvgWriter.h"

#include "tools/Bake/Shorthand.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace Bake {

namespace {

// Counts nested calls of Children, through elements, templates, pictures and definitions alike.
constexpr int DeepestNesting = 40;
/// One for each degree: more would be a slip that bakes for ever.
constexpr double MostTurnedCopies = 360;

bool IsAmong(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsShape(std::string_view name) {
    return IsAmong(name, {"path", "rect", "circle", "ellipse", "polygon"});
}

/// Anything else is taken for a misspelt template, which a renderer would pass over in silence.
bool IsSvgElement(std::string_view name) {
    // The capital tells a filter primitive from a template: "feBlend" is SVG, but "fence" is not.
    return IsShape(name) || (name.size() > 2 && name.starts_with("fe") && std::isupper(name[2]) != 0) ||
           IsAmong(name, {"g", "use", "text", "polyline", "mask", "clipPath", "pattern", "filter", "linearGradient",
                          "radialGradient", "stop"});
}

/// The attributes of a template call that apply to its result as a whole, and so are not parameters.
bool IsPlacement(std::string_view name) {
    return IsAmong(name, {"at", "transform", "o", "fx", "sw", "mask"});
}

bool IsDirective(std::string_view name) {
    // These steer the writer, so they are neither written to the SVG nor handed to a template as
    // parameters.
    return IsAmong(name, {"if", "mirror", "around"});
}

/// Where in the sources the writer is.
struct Context {
    // Held by value: a copy of the context can gain variables without changing the one it came
    // from.
    Scope scope;
    const ArtFile* file = nullptr;
    pugi::xml_node call; ///< The template call being drawn; its children fill `<slot/>`.
    // Points at a context on the stack of the call in progress, so it must not be kept beyond that
    // call. It is null in a sprite's own drawing and in definitions.
    const Context* caller = nullptr;
    int depth = 0;
};

// Builds one document and is used once, since Write adds to the members. Each sprite having its
// own writer also starts the clip numbers at 0, so they do not depend on what was drawn before.
class Writer {
public:
    explicit Writer(const ArtLibrary& library) : m_Library(library) {}

    std::string Write(const Sprite& sprite) {
        pugi::xml_node root = m_Document.append_child("svg");
        Set(root, "xmlns", "http://www.w3.org/2000/svg");
        Set(root, "width", ToText(sprite.pixelWidth()));
        Set(root, "height", ToText(sprite.pixelHeight()));
        Set(root, "viewBox", fmt::format("{}", fmt::join(sprite.view, " ")));
        // The view is stretched to the pixel size even where their proportions differ.
        Set(root, "preserveAspectRatio", "none");
        // Shapes inherit these strokes unless they or a group around them set their own.
        Set(root, "stroke-width", "4");
        Set(root, "stroke-linejoin", "round");
        Set(root, "stroke-linecap", "round");
        m_Definitions = root.append_child("defs");

        Body(sprite, root.append_child("g"), 0);
        // Must follow Body: the map fills through the pointer in each scope while attributes are
        // evaluated. Its order by id keeps the text the same from run to run, and the text is the
        // key in the picture cache.
        for (const auto& [id, markup] : m_Gradients) m_Definitions.append_buffer(markup.data(), markup.size());

        std::ostringstream text;
        // The raw format adds no line breaks or indentation.
        m_Document.save(text, "", pugi::format_raw);
        return text.str();
    }

private:
    void Body(const Sprite& sprite, pugi::xml_node target, int depth) {
        // The scope starts from the sprite's own variables, so a picture inside another sees
        // nothing of the drawing around it. The depth does carry over, which stops a sprite that
        // contains itself.
        const Context context{
            .scope = {sprite.variables, &m_Library.palette(), &m_Gradients}, .file = sprite.file, .depth = depth};
        if (const pugi::xml_attribute effect = sprite.node.attribute("fx"))
            Blame(*sprite.file, sprite.node, [&] { Attribute(effect, target, context); });
        Children(sprite.node, target, context);
    }

    // Takes the context by value: what a `let` assigns holds for the later siblings and all they
    // contain, and ends with the parent.
    void Children(pugi::xml_node parent, pugi::xml_node target, Context context) {
        if (++context.depth > DeepestNesting) throw Error("a template or a picture draws itself");
        for (const pugi::xml_node node : parent) Blame(*context.file, node, [&] { Child(node, target, context); });
    }

    void Child(pugi::xml_node node, pugi::xml_node target, Context& context) {
        const std::string_view name = node.name();
        if (node.type() == pugi::node_pcdata) {
            target.text().set(Interpolate(node.value(), context.scope).c_str());
        } else if (name == "for") {
            // Each round replaces the scope, and Children copies it, so nothing assigned in one
            // round reaches the next.
            Context inner = context;
            for (Scope& round : m_Library.Rounds(node, context.scope, *context.file)) {
                inner.scope = std::move(round);
                Children(node, target, inner);
            }
        } else if (IsIncluded(node, context.scope)) {
            if (name == "let")
                Assign(node, context.scope);
            else if (name == "slot")
                Slot(target, context);
            else
                Copies(node, target, context);
        }
    }

    void Slot(pugi::xml_node target, const Context& context) {
        // The children of a call belong to the caller, so they are drawn with its variables and
        // its file, not those of the template. Without a caller a slot stays empty.
        if (context.caller != nullptr) Children(context.call, target, *context.caller);
    }

    /// The element itself, and the reflection or the turned copies that it asks for.
    void Copies(pugi::xml_node node, pugi::xml_node target, const Context& context) {
        const auto number = [&](const char* name) {
            return ToNumber(Interpolate(node.attribute(name).value(), context.scope));
        };
        // Draws the node anew inside a transformed group.
        const auto copy = [&](const std::string& transform) {
            pugi::xml_node group = target.append_child("g");
            Set(group, "transform", transform);
            Element(node, group, context);
        };
        Element(node, target, context);
        // Maps x to 2 * mirror - x: with mirror="50", a point at 30 lands at 70.
        if (node.attribute("mirror")) copy(fmt::format("matrix(-1 0 0 1 {} 0)", 2 * number("mirror")));
        const double count = node.attribute("around") ? number("around") : 1;
        if (count > MostTurnedCopies) throw Error(fmt::format("around=\"{}\" makes too many copies", count));
        // The upright element is the first of the count, so around="6" adds five copies, at 60 to
        // 300 degrees about the origin. The reflection is not turned with them.
        for (int turn = 1; turn < count; ++turn) copy(fmt::format("rotate({})", 360 * turn / count));
    }

    void Element(pugi::xml_node node, pugi::xml_node target, const Context& context) {
        const std::string name = node.name();
        if (name == "picture")
            Picture(node, target, context);
        else if (name == "draw")
            Call(Interpolate(node.attribute("of").value(), context.scope), node, target, context);
        else if (!IsSvgElement(name))
            Call(name, node, target, context);
        else
            Plain(node, target, context);
    }

    void Plain(pugi::xml_node node, pugi::xml_node target, const Context& context) {
        pugi::xml_node element = target.append_child(node.name());
        // Attributes are written in the order of the source, which matters for transforms and for
        // outlines.
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (!IsDirective(attribute.name())) Attribute(attribute, element, context);
        }
        // What is nested in a shape is drawn on top of its fill and clipped to it. This comes
        // after the attributes, since Inside copies the finished shape.
        if (IsShape(node.name()) && node.first_child())
            Children(node, Inside(element), context);
        else
            Children(node, element, context);
    }

    /// Splits a shape into its fill and its outline, and returns a group between the two that it clips.
    pugi::xml_node Inside(pugi::xml_node shape) {
        pugi::xml_node group = shape.parent().append_child("g");
        // Moved to the group, these act once on the fill, the contents and the outline together. A
        // transform left on the shape would also be applied twice to the clip, which is already
        // read in the group's coordinates.
        for (const char* name : {"transform", "opacity", "filter"}) {
            if (shape.attribute(name)) Set(group, name, shape.attribute(name).value());
            shape.remove_attribute(name);
        }
        const std::string id = fmt::format("clip{}", m_ClipCount++);
        pugi::xml_node clip = m_Definitions.append_child("clipPath");
        Set(clip, "id", id);
        clip.append_copy(shape);

        // The order is the order of painting: fill, contents, outline. The outline comes last so
        // that the contents do not cover its inner half.
        Set(group.append_copy(shape), "stroke", "none");
        pugi::xml_node inside = group.append_child("g");
        Set(inside, "clip-path", fmt::format("url(#{})", id));
        // Moved rather than copied, or the whole shape would also remain in front of the group.
        Set(group.append_move(shape), "fill", "none");
        return inside;
    }

    void Call(const std::string& name, pugi::xml_node call, pugi::xml_node target, const Context& context) {
        const auto [file, definition] = m_Library.Find("template", name, *context.file);
        if (!definition) throw Error(fmt::format("no template is named \"{}\"", name));

        // Starts from a copy of the caller's scope, so a template sees the caller's variables as
        // well as its parameters. The file becomes that of the definition, from which names inside
        // the template are then looked up.
        Context inner{context.scope, file, call, &context, context.depth};
        for (const pugi::xml_attribute given : call.attributes()) {
            // Arguments are worked out in the caller's scope, so one cannot refer to another.
            if (!IsPlacement(given.name()) && !IsDirective(given.name()))
                inner.scope.variables[given.name()] = Interpolate(given.value(), context.scope);
        }
        for (const pugi::xml_attribute fallback : definition.attributes()) {
            if (std::string_view(fallback.name()) == "name" || call.attribute(fallback.name())) continue;
            // Defaults are worked out in the inner scope, so they can use the arguments and the
            // defaults before them: height="{width}" follows a given width.
            std::string value = Interpolate(fallback.value(), inner.scope);
            inner.scope.variables[fallback.name()] = std::move(value);
        }
        Children(definition, Placed(call, target, context), inner);
    }

    /// Another sprite, at its own size and centred on the origin.
    void Picture(pugi::xml_node node, pugi::xml_node target, const Context& context) {
        const Sprite& sprite = m_Library.SpriteNamed(Interpolate(node.attribute("of").value(), context.scope));
        const auto [left, top, width, height] = sprite.view;
        pugi::xml_node group = Placed(node, target, context).append_child("g");
        // A view of "0 0 200 100" at size 50 by 25 gives scale(0.25 0.25) translate(-100 -50),
        // which puts its corners at -25 -12.5 and 25 12.5. It needs a group of its own, as Set
        // would replace the transform that `at` left on the outer one.
        Set(group, "transform",
            fmt::format("scale({} {}) translate({} {})", sprite.size[0] / width, sprite.size[1] / height,
                        -left - width / 2, -top - height / 2));
        Body(sprite, group, context.depth);
    }

    pugi::xml_node Placed(pugi::xml_node call, pugi::xml_node target, const Context& context) {
        pugi::xml_node group = target.append_child("g");
        for (const pugi::xml_attribute attribute : call.attributes()) {
            if (IsPlacement(attribute.name())) Attribute(attribute, group, context);
        }
        return group;
    }

    void Attribute(pugi::xml_attribute source, pugi::xml_node target, const Context& context) {
        WriteAttribute(target, source.name(), source.value(), context.scope);
        const std::string_view name = source.name();
        // Reads back what was written, because the reference may come out of an expression. An
        // effect is found under its SVG name.
        const std::string_view value = target.attribute(name == "fx" ? "filter" : source.name()).value();
        constexpr std::string_view Reference = "url(#";
        if (value.starts_with(Reference))
            Define(std::string(value.substr(Reference.size(), value.size() - Reference.size() - 1)), context);
        else if (name == "href" && value.starts_with('#'))
            Define(std::string(value.substr(1)), context);
    }

    /// Brings in the entry of `<defs>` that an attribute refers to.
    void Define(const std::string& id, const Context& context) {
        // Gradients from the map are written later by Write. Other ids are marked before their
        // entry is drawn, so each is brought in once and entries that refer to one another do not
        // loop.
        if (m_Gradients.contains(id) || !m_Defined.insert(id).second) return;
        const auto [file, definition] = m_Library.Find("defs", id, *context.file);
        if (!definition) throw Error(fmt::format("no <defs> entry has the id \"{}\"", id));
        // The entry is filled in with the scope of its first user, and later references share the
        // result.
        Plain(definition, m_Definitions, {.scope = context.scope, .file = file, .depth = context.depth});
    }

    const ArtLibrary& m_Library;
    pugi::xml_document m_Document;
    pugi::xml_node m_Definitions;
    // Scopes hold a pointer to this map, so the writer must stay in place while it draws.
    std::map<std::string, std::string> m_Gradients;
    std::set<std::string> m_Defined;
    int m_ClipCount = 0;
};

} // namespace

std::string WriteSvg(const Sprite& sprite, const ArtLibrary& library) {
    return Writer(library).Write(sprite);
}

} // namespace Bake
