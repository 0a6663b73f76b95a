#include "signalling/dialog_info.h"

#include <pugixml.hpp>

namespace tovalin::sip {

namespace {

// Far more than the dialogs of one line ever take; it bounds what one body may cost the reader.
constexpr std::size_t kBodyLimit = 8192;

std::optional<std::string_view> bodyOf(std::string_view message) {
    if (const std::size_t blank = message.find("\r\n\r\n"); blank != std::string_view::npos) {
        return message.substr(blank + 4);
    }
    if (const std::size_t blank = message.find("\n\n"); blank != std::string_view::npos) {
        return message.substr(blank + 2);
    }
    return std::nullopt;
}

bool isElement(const pugi::xml_node& node, std::string_view name) {
    // A processing instruction has a name too.
    return node.type() == pugi::node_element && std::string_view(node.name()) == name;
}

core::LineState lineStateFrom(const pugi::xml_node& dialog) {
    pugi::xml_node state;
    for (const pugi::xml_node& child : dialog.children()) {
        if (isElement(child, "state")) {
            state = child;
            break;
        }
    }
    if (!state) {
        return core::LineState::none;
    }
    const std::string_view text = state.child_value();
    if (text == "trying" || text == "proceeding" || text == "early") {
        return core::LineState::ringing;
    }
    if (text == "confirmed") {
        return core::LineState::busy;
    }
    return core::LineState::idle;
}

bool declaresADocumentType(const pugi::xml_document& document) {
    for (const pugi::xml_node& node : document.children()) {
        if (node.type() == pugi::node_doctype) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<core::DialogInfoNotice> dialogInfoIn(std::string_view message) {
    const std::optional<std::string_view> body = bodyOf(message);
    if (!body || body->find("dialog-info") == std::string_view::npos || body->size() > kBodyLimit) {
        return std::nullopt;
    }
    pugi::xml_document document;
    // The document type is kept only to refuse it: a notification has no use for entity
    // declarations, and they are the usual way to make a reader expand a body without end.
    const pugi::xml_parse_result parsed = document.load_buffer(body->data(), body->size(),
                                                               pugi::parse_default | pugi::parse_doctype,
                                                               pugi::encoding_utf8);
    if (!parsed || declaresADocumentType(document)) {
        return std::nullopt;
    }
    const pugi::xml_node root = document.document_element();
    if (!isElement(root, "dialog-info")) {
        return std::nullopt;
    }
    core::DialogInfoNotice notice;
    notice.full = std::string_view(root.attribute("state").value()) == "full";
    for (const pugi::xml_node& dialog : root.children()) {
        if (isElement(dialog, "dialog")) {
            notice.dialogs.push_back({dialog.attribute("id").value(), lineStateFrom(dialog)});
        }
    }
    return notice;
}

}  // namespace tovalin::sip
