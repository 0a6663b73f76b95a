pragma Singleton
import QtQuick

// Finds an item by its objectName among what is on the screen: a hidden page is not looked inside,
// so several pages may give their first control the same name.
QtObject {
    function under(where, name) {
        if (!where || !where.visible)
            return null
        if (where.objectName === name)
            return where
        const children = where.children
        for (let i = 0; i < children.length; ++i) {
            const found = under(children[i], name)
            if (found)
                return found
        }
        return null
    }
}
