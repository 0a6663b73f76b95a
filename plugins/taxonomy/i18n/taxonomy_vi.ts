<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>high</source>
        <translation>cao</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>đã xoá</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Từ điển</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Những gì một cuộc hội thoại có thể được xếp vào, gắn nhãn hoặc gắn cờ. Các danh sách này là thứ được đưa cho các mô hình xem và chúng phải chọn từ đó, nên câu trả lời luôn là thứ bạn có thể tìm kiếm về sau.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Hiện mục đã xoá</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Danh mục</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Nội dung của cuộc hội thoại; mỗi cuộc hội thoại chọn một danh mục.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Thẻ</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Các nhãn có thể cùng đúng với một cuộc hội thoại.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Cờ đỏ</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Những điều đáng để ai đó chú ý. Mỗi cờ đỏ tìm thấy được lưu cùng với lời nói mà nó được tìm thấy.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Chỉ dẫn</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Những gì được thêm vào mọi lời nhắc về dạng câu trả lời và ngôn ngữ để viết. Được viết bằng ngôn ngữ của chương trình lúc các từ điển được điền, và giữ nguyên khi bạn đổi ngôn ngữ — Bắt đầu lại là thứ viết lại chúng.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Đặt lại mọi từ điển như khi đi kèm chương trình. Những gì các cuộc hội thoại của bạn đã được xếp vào vẫn giữ nguyên.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Khôi phục mặc định</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Một số mục đi kèm chương trình, chưa ai sửa, vẫn ở ngôn ngữ mà chương trình dùng khi chúng được điền vào.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Chuyển sang ngôn ngữ này</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Từ điển</translation>
    </message>
</context>
</TS>
