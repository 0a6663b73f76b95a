<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Copiar esta resposta</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Copiar a troca com o modelo</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Copiar esta linha</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Nada foi escrito: a resposta só pode ser guardada neste computador.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>Nada foi escrito em %1.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Guardar a resposta</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os tipos (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Apagar isto?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>A resposta “%1” vai ser apagada. A conversa e a sua transcrição são mantidas, e pode pedir a resposta de novo. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processamento</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>A transcrição desta conversa está em curso.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Perguntar</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>A sua pergunta</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>O modelo responde com base nesta conversa.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>Trabalho em curso…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>O modelo não encontrou sinais de alerta nesta conversa.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>O modelo não escreveu nada sobre esta conversa.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>Uma resposta precisa primeiro de uma transcrição desta conversa.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>A resposta foi guardada como %1.</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Processamento</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processamento</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Processar conversas automaticamente</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Desativado: nada acontece até o pedir na janela das gravações. Ativado: as regras abaixo são executadas — é isso que transforma uma conversa num resumo, numa categoria e em tudo o resto sem que ninguém tenha de clicar em nada. Um modelo na nuvem cobra por cada uma dessas ações.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Modelos de linguagem</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>O que lê uma transcrição e escreve sobre ela. Um modelo na sua própria máquina mantém todas as conversas dentro de casa e não custa nada a usar.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predefinido</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>desativado</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Prompts</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>O que é pedido aos modelos. Todos vieram com o programa, e pode alterar qualquer um deles — e restaurá-lo.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>alterado</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>desativado</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>O que é executado automaticamente, por esta ordem. Cada regra é aplicada no máximo uma vez por conversa.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Limite mensal de gastos</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Limite mensal de tokens</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Dois limites, nas duas unidades em que um mês pode ser contado. Quando qualquer um deles é atingido, as regras param até o mês mudar. O que pedir manualmente nunca é bloqueado.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valores iniciais</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Repõe os prompts e as regras tal como vieram com o programa. Os seus modelos de linguagem não são alterados.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar os valores iniciais</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Ainda não há nada configurado, por isso nenhuma conversa pode ser resumida nem questionada. Prima Adicionar para configurar um modelo.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Alguns prompts que vieram com o programa, e que ninguém alterou, ainda estão no idioma que o programa falava quando foram preenchidos.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Passá-los para este idioma</translation>
    </message>
</context>
</TS>
