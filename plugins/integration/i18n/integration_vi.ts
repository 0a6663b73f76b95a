<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Tích hợp</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Đã lưu — nhập để thay thế</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>http thường chỉ gửi tới máy tính này. Để gửi tới máy khác, địa chỉ phải bắt đầu bằng https; cho tới khi đó sẽ không gửi gì, kể cả giá trị header.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>Đây là điều khiển cục bộ của chính điện thoại. Không có gì được gửi tới đó.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>Đây không phải là địa chỉ mà điện thoại này có thể gửi tới.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhook</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Báo cho hệ thống khác về các cuộc gọi</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Một yêu cầu được gửi cho mỗi sự kiện bạn chọn bên dưới.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Địa chỉ, ví dụ %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Phương thức</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Sự kiện</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Mẫu truy vấn</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Điện thoại này không biết: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Ví dụ: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Bạn có thể dùng: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Xác thực</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Tên header</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Giá trị header</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Gỡ bỏ</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Gửi sự kiện thử</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Gửi một sự kiện cho một cuộc gọi chưa từng diễn ra.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Điều khiển cục bộ</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Cho phép các chương trình khác trên máy tính này điều khiển điện thoại</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Một giao diện web nhỏ chỉ trả lời máy tính này — không gì trên mạng có thể truy cập được. Khi không có token bên dưới, nó chỉ trả lời bằng các bộ đếm. Khi có token, chương trình nào xuất trình token có thể đọc, điều khiển cuộc gọi và thay đổi dữ liệu đã lưu: bất cứ thứ gì chạy được chương trình ở đây và biết token đều có thể nhấc máy điện thoại của bạn.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Cổng</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Truy cập</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Mở trang riêng của API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Địa chỉ này trả về danh sách mọi thứ nó cung cấp, bằng tiếng Anh, kèm các liên kết bạn có thể mở từ trình duyệt.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Gỡ bỏ giá trị header?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>Giá trị đã lưu được gỡ khỏi nơi điện thoại này đã lưu, và webhook sẽ được gửi mà không có nó. Không thể hoàn tác việc gỡ bỏ.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Gỡ bỏ token?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>Token đã lưu được gỡ khỏi nơi điện thoại này đã lưu. Không có token, giao diện chỉ trả lời bằng các bộ đếm: không gì có thể đọc hay điều khiển cuộc gọi qua nó cho tới khi một token được lưu lại. Không thể hoàn tác việc gỡ bỏ.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>Kho khoá đang bị khoá, nên chưa thể xoá giá trị header đã lưu cho địa chỉ cũ. Các sự kiện vẫn được gửi tới địa chỉ cũ cho tới khi xoá được.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Đang gửi…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Đã gửi tới: bên nhận trả lời %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Chưa gửi tới: bên nhận trả lời %1. Hãy kiểm tra địa chỉ và header mà bên nhận chờ đợi.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Chưa gửi tới: không có gì trả lời tại địa chỉ này. Hãy kiểm tra địa chỉ, và bên nhận có đang chạy không.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>Sự kiện thử chưa được gửi. Hãy kiểm tra địa chỉ ở trên.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Tạo token ngẫu nhiên</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Token cần có ít nhất 16 ký tự; token này chưa được lưu.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Một token ngẫu nhiên đã được lưu và sao chép vào bảng nhớ tạm.</translation>
    </message>
</context>
</TS>
