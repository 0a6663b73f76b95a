<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Sao chép câu trả lời này</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Sao chép cuộc trao đổi với mô hình</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Sao chép dòng này</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Chưa ghi gì: câu trả lời chỉ có thể được lưu vào tệp trên máy tính này.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>Chưa ghi gì vào %1.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Lưu thành…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xoá</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Lưu câu trả lời</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tệp văn bản (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tất cả tệp (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Xoá mục này?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 sẽ bị xoá. Cuộc hội thoại và bản chép lời của nó vẫn được giữ, và bạn có thể yêu cầu lại. Không thể hoàn tác việc xoá.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Xử lý</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Cuộc hội thoại này đang được chép lời.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Hỏi</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Câu hỏi của bạn</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Mô hình trả lời dựa trên cuộc hội thoại này.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>Đang xử lý…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Mô hình không nêu cờ đỏ nào trong cuộc hội thoại này.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Mô hình không viết gì về cuộc hội thoại này.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>Cần có bản chép lời của cuộc hội thoại này trước khi có câu trả lời.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>Câu trả lời đã được lưu thành %1.</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Xử lý</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Xử lý</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Tự động xử lý cuộc hội thoại</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Khi tắt, không có gì xảy ra cho tới khi bạn yêu cầu trong cửa sổ bản ghi âm. Khi bật, các quy tắc bên dưới sẽ chạy — đó là điều biến một cuộc hội thoại thành bản tóm tắt, danh mục và mọi thứ khác mà không ai phải nhấn gì. Mô hình trên đám mây tính phí cho mỗi việc đó.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Mô hình ngôn ngữ</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Thứ đọc bản chép lời và viết về nó. Mô hình chạy trên máy của bạn giữ mọi cuộc hội thoại trong nội bộ và không tốn chi phí chạy.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>mặc định</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>tắt</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Lời nhắc</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Những gì các mô hình được hỏi. Mọi lời nhắc ở đây đều đi kèm chương trình và bạn đều có thể thay đổi — và đặt lại.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>đã sửa</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>tắt</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Chuyển lên</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Chuyển xuống</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Quy tắc</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Những gì tự chạy, theo thứ tự này. Mỗi quy tắc kích hoạt nhiều nhất một lần cho mỗi cuộc hội thoại.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Chi tiêu</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Giới hạn tiền, hàng tháng</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Giới hạn token, hàng tháng</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Hai giới hạn, theo hai đơn vị có thể dùng để tính một tháng. Khi đạt một trong hai, các quy tắc dừng lại cho tới khi sang tháng mới. Những gì bạn tự yêu cầu không bao giờ bị dừng.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Đặt lại các lời nhắc và quy tắc như khi đi kèm chương trình. Các mô hình ngôn ngữ của bạn vẫn giữ nguyên.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Khôi phục mặc định</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Chưa thiết lập gì, nên không thể tóm tắt hay hỏi về cuộc hội thoại nào. Hãy nhấn Thêm để thiết lập một mô hình.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Một số lời nhắc đi kèm chương trình, chưa ai sửa, vẫn ở ngôn ngữ mà chương trình dùng khi chúng được điền vào.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Chuyển sang ngôn ngữ này</translation>
    </message>
</context>
</TS>
