/*
 * Expands layer statements into a tree of placed layers. Composer::block walks the statements and
 * calls layer for each, which resolves the name to a shape or part and passes it to place. place
 * finds the box, enters a new stage, draws the shape or calls block again for the part's body and
 * the children, and assemble joins the results under the finish. Matrices in a stage lead straight
 * to the drawing, so finished layers need no further placing. Content records live on the stack of
 * place and are linked outwards through nested parts.
 */
#include "tools/bake/picture/Composer.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "tools/bake/picture/Icons.h"
#include "tools/bake/picture/Shapes.h"
#include "tools/bake/picture/Studio.h"
#include "tools/bake/source/Sources.h"

namespace bake {
namespace {

// Depth grows with each layer entered and each use of `content`. A part that draws itself would
// otherwise recurse until the stack ran out; layer stops it at depth 41.
constexpr int kDeepestNesting = 40;

using Layers = std::vector<Layer>;

/// The children of a part's use, for the part to draw where it says `content`.
struct Content {
    const std::vector<Statement>& statements;
    const Scope& scope;
    // The content of the part around this one. Children passed to a part may themselves say
    // `content`, and then mean that outer one.
    Content* outer = nullptr;
    bool drawn = false;
};

/// The box in which statements are worked out.
struct Stage {
    Extent size;
    /// From the box to the drawing.
    Matrix matrix;
    Content* content = nullptr;
    int depth = 0;
};

/// What a layer statement names: a built-in shape or a part.
struct Subject {
    // Past the check in layer, exactly one of the two pointers is set.
    const Shape* shape = nullptr;
    const Part* part = nullptr;

    const std::vector<Option>& parameters() const { return part ? part->definition->options : shape->parameters; }

    /// The size in which a part is drawn, if it has a fixed one.
    std::optional<Extent> view() const {
        if (!part || part->definition->words.size() < 2) return std::nullopt;
        const auto size = sizeWord(part->definition->words[1]);
        if (!size) part->definition->fail("expected 'part NAME [WxH] [parameter=default ...]'");
        // Worked out in the scope of the file that defines the part, so the size may use that
        // file's variables but not the caller's.
        const auto [width, height] = part->file->scope.pair(*size);
        return Extent{width, height};
    }
};

void setBoxVariables(Scope& scope, const Extent& size) {
    scope.set("w", size.width);
    scope.set("h", size.height);
    scope.set("s", std::min(size.width, size.height));
}

void append(Layers& layers, Layers more) { std::ranges::move(more, std::back_inserter(layers)); }

Layers finished(Layers layers, const Finish& finish) {
    // A plain finish needs no group, so the layers pass through unwrapped. Otherwise one group
    // carries the finish over all of them together, not over each by itself.
    if (layers.empty() || finish.isPlain()) return layers;
    Layers wrapped(1);
    wrapped[0].children = std::move(layers);
    wrapped[0].finish = finish;
    return wrapped;
}

/// The box less the room that an outline, shadow or glow needs.
Bounds withRoomFor(const Finish& finish, const Bounds& box, const Stage& stage, bool isText) {
    // Automatic lengths depend on the size in the drawing, so the finish is enlarged, fitted and
    // then brought back to box units. For a box of 100 at zoom 2 an automatic outline is fitted to
    // 200, giving 5.2, and takes 2.6 of the box on each side.
    const auto zoom = static_cast<float>(stage.matrix.magnification());
    const auto size = static_cast<float>(std::min(box.right - box.left, box.bottom - box.top)) * zoom;
    const Finish enlarged = finish.scaled(zoom);
    const Bounds reach = (isText ? suitedToText(enlarged, size) : enlarged.suitedTo(size)).scaled(1 / zoom).reach();
    return {box.left + reach.left, box.top + reach.top, box.right - reach.right, box.bottom - reach.bottom};
}

/// The stage inside a layer's box.
Stage enter(const Stage& parent, const Bounds& box, const LayerWords& words, const std::optional<Extent>& view) {
    const Extent size{box.right - box.left, box.bottom - box.top};
    Stage stage{view.value_or(size), {}, parent.content, parent.depth + 1};
    double zoomX = size.width / stage.size.width, zoomY = size.height / stage.size.height;
    // Without `stretch` the smaller zoom serves both ways, so the view keeps its shape: 100 by 100
    // in a box of 200 by 50 is drawn 50 by 50 in the middle.
    if (!words.has("stretch")) zoomX = zoomY = std::min(zoomX, zoomY);
    // Read from right to left: the view's centre goes to the origin, is scaled and posed there,
    // and moves to the centre of the box. Turning therefore happens about the centre.
    stage.matrix = parent.matrix * Matrix::shift((box.left + box.right) / 2, (box.top + box.bottom) / 2) *
                   words.pose() * Matrix::scale(zoomX, zoomY) *
                   Matrix::shift(-stage.size.width / 2, -stage.size.height / 2);
    return stage;
}

class Composer {
public:
    explicit Composer(const Studio& studio) : studio(studio) {}

    Layers block(const std::vector<Statement>& statements, const Scope& outer, const Stage& stage) const {
        // Variables set inside a block stay in it, and `w`, `h` and `s` describe the box of this
        // stage, not the caller's.
        Scope scope = outer.inner();
        setBoxVariables(scope, stage.size);
        Layers layers;
        forEachStatement(statements, scope, [&](const Statement& statement, const Scope& current) {
            append(layers, layer(statement, current, stage));
        });
        return layers;
    }

private:
    Layers layer(const Statement& statement, const Scope& scope, const Stage& stage) const {
        if (stage.depth > kDeepestNesting) statement.fail("'" + statement.head + "' uses itself without end");
        if (statement.head == kInlineSvg) {
            return {{.content = withOwnIds(scope.interpolate(statement.words[0])),
                     .matrix = stage.matrix,
                     .origin = statement.origin}};
        }
        if (statement.head == "content") {
            if (!stage.content) statement.fail("'content' belongs in a part");
            // Tells place that the children are used up, so that it does not draw them a second
            // time on top.
            stage.content->drawn = true;
            // The children keep the scope in which they were written but take the box of the place
            // where `content` stands. Passing on the outer content keeps a `content` among them
            // from calling itself.
            return block(stage.content->statements, stage.content->scope,
                         {stage.size, stage.matrix, stage.content->outer, stage.depth + 1});
        }
        const std::string name = scope.interpolate(statement.head);
        const Shape* shape = findShape(name);
        // Shapes are looked up first, so a part with the name of a shape is never reached.
        const Subject subject{shape, shape ? nullptr : studio.sources().findPart(name, statement)};
        if (!subject.shape && !subject.part) statement.fail("unknown part '" + name + "'");
        return place(subject, statement, scope, stage);
    }

    Layers place(const Subject& subject, const Statement& statement, const Scope& scope, const Stage& parent) const {
        const LayerWords words(statement, subject.parameters(), scope);
        // A `view` on the statement overrides the fixed size in the part's definition.
        const std::optional<Extent> view = words.has("view") ? words.view() : subject.view();
        Bounds box = words.box(parent.size);
        const auto fill =
            subject.shape && words.given("fill") ? std::optional(scope.value(*words.given("fill"))) : std::nullopt;
        Finish finish = words.finish(std::min(box.right - box.left, box.bottom - box.top), fill ? &*fill : nullptr);
        // A size or box that is stated is kept exactly, and the outline or shadow then reaches
        // beyond it. Otherwise the box shrinks so that they fit inside.
        if (!words.has("size") && !words.has("box") && (view || (subject.shape && subject.shape->fillsBox))) {
            box = withRoomFor(finish, box, parent, statement.head == "text");
        }
        // Making room can turn a small box inside out: 4 wide with a reach of 3 on each side runs
        // from 3 to 1. Such a layer is dropped with its children, without an error.
        if (box.right <= box.left || box.bottom <= box.top) return {};
        const Stage stage = enter(parent, box, words, view);
        // A flattened stage shows nothing, and withRoomFor would divide by its zero magnification
        // for the layers inside.
        if (stage.matrix.magnification() == 0) return {};

        const Scope arguments = bind(subject, statement, words, scope, stage.size);
        Content content{statement.children, scope, parent.content};
        Layers own;
        if (subject.part) {
            own =
                block(subject.part->definition->children, arguments, {stage.size, stage.matrix, &content, stage.depth});
        } else if (subject.shape->draw) {
            own = draw(*subject.shape, statement,
                       {arguments, stage.size.width, stage.size.height, studio.typesetter(), finish}, stage);
        }
        // Must follow the part's body, which sets `drawn` when it reaches `content`. Children that
        // were not placed that way are worked out in the same stage.
        Layers children = content.drawn ? Layers() : block(statement.children, scope, stage);
        // The finish was given in the parent's units, while the layers already lead to the
        // drawing, so its lengths are enlarged to match.
        return assemble(std::move(own), std::move(children),
                        finish.scaled(static_cast<float>(parent.matrix.magnification())));
    }

    static Layers draw(const Shape& shape, const Statement& statement, const ShapeRequest& request,
                       const Stage& stage) {
        Layer layer = shape.draw(request);
        if (layer.content.empty()) return {};
        // The shape's own matrix applies first, within the stage, and the stage's after it.
        layer.matrix = stage.matrix * layer.matrix;
        layer.origin = statement.origin;
        return {std::move(layer)};
    }

    /// A layer's finish covers itself and the children that clip to it or cut it. The others stand on top as they
    /// are, unless the layer is a group and has nothing else.
    static Layers assemble(Layers own, Layers children, Finish finish) {
        // These four are taken out of the finish and reset there, so they apply once, to
        // everything including the layers on top. For a button with an outline and an opacity of
        // 0.5, the outline follows the button alone, while its label fades with it.
        const Finish whole{.solid = std::exchange(finish.solid, {}),
                           .grey = std::exchange(finish.grey, 0),
                           .opacity = std::exchange(finish.opacity, 1),
                           .blend = std::exchange(finish.blend, Blend::Over)};
        // Read before the loop, which adds children to `own`.
        const bool isGroup = own.empty();
        Layers onTop;
        for (Layer& child : children)
            (isGroup || child.finish.blend != Blend::Over ? own : onTop).push_back(std::move(child));

        // Clipping and cutting must not reach what lies under the layer, so it is painted apart even when plain.
        const bool masks =
            std::ranges::any_of(own, [](const Layer& layer) { return layer.finish.blend != Blend::Over; });
        Layers layers =
            masks ? Layers{{.children = std::move(own), .finish = finish}} : finished(std::move(own), finish);
        append(layers, std::move(onTop));
        return finished(std::move(layers), whole);
    }

    /// The parameters' values: what the statement gives, in its own scope, or else the default, in the part's.
    Scope bind(const Subject& subject, const Statement& statement, const LayerWords& words, const Scope& caller,
               const Extent& size) const {
        // A part starts from its own file's scope and does not see the caller's variables; a shape
        // does. The language is therefore handed over explicitly, with English when the caller has
        // none.
        Scope arguments = subject.part ? subject.part->file->scope.inner() : caller.inner();
        const std::string* language = caller.find("lang");
        arguments.set("lang", language ? *language : std::string(kEnglish));
        // Set before the loop, since defaults may use the box variables. They may also use
        // parameters listed earlier, which are in the scope by then.
        if (subject.part) setBoxVariables(arguments, size);
        const double whole = std::min(size.width, size.height);
        for (const auto& [name, fallback] : subject.parameters()) {
            const std::string* given = words.given(name);
            if (!given && fallback.empty()) statement.fail("'" + statement.head + "' needs its '" + name + "'");
            // A shape's parameters get an underscore because they share a scope chain with the
            // caller's variables, and would otherwise hide those of the same name.
            arguments.set(subject.part ? name : '_' + name,
                          given ? caller.value(*given, whole) : arguments.value(fallback, whole));
        }
        return arguments;
    }

    const Studio& studio;
};

}  // namespace

std::vector<Layer> composeLayers(const Studio& studio, const std::vector<Statement>& statements, const Scope& scope,
                                 const Extent& box) {
    // The outermost stage has no content, so `content` outside a part is refused.
    return Composer(studio).block(statements, scope, {box});
}

}  // namespace bake
