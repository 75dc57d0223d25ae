// The night of the event on show: its summary above the general views, with a button that copies
// it for a message, and "Baixar Cartões", one zip of the pilots' share cards as PNG pictures. The
// texts and the cards come from the module (resumo(), cartoes()); this page only shows them.
'use strict';

(function () {
  const { estado, aoMudar, caixa, enfileirar, baixarZip } = window.Janela;
  const $ = (id) => document.getElementById(id);
  const Resumo = $('Resumo');
  const TX_Resumo = $('TX_Resumo');
  const TX_Copiado = $('TX_Copiado');
  const BT_Copiar_Resumo = $('BT_Copiar_Resumo');
  const BT_Cartoes = $('BT_Cartoes');
  // The general standings (-2, -3, -4): the views the summary speaks of.
  const VISOES_GERAIS = new Set([-2, -3, -4]);

  // The summary of the event loaded; empty when none is.
  let texto = '';
  let versaoMostrada = null;

  function atualizar() {
    const gerador = window.Janela.gerador();
    const evento = gerador && estado.carregada;
    BT_Cartoes.disabled = !evento || estado.campeonato !== null;
    const mostrar = evento && estado.campeonato === null && VISOES_GERAIS.has(estado.visaoAtual);
    // Made once per version of the event on show, not at every change of option.
    const versao = evento ? estado.bytes : null;
    if (versao !== versaoMostrada) {
      versaoMostrada = versao;
      texto = evento ? gerador.resumo().trimEnd() : '';
      TX_Resumo.textContent = texto;
      TX_Copiado.textContent = '';
    }
    Resumo.hidden = !mostrar || texto === '';
  }
  aoMudar.push(atualizar);

  // The clipboard API where the page may use it; else the selection copied, as older browsers do.
  async function copiar() {
    try {
      await navigator.clipboard.writeText(texto);
    } catch {
      const area = document.createElement('textarea');
      area.value = texto;
      document.body.append(area);
      area.select();
      const copiado = document.execCommand('copy');
      area.remove();
      if (!copiado) {
        await caixa('Não foi possível copiar o resumo: selecione o texto e copie-o com Ctrl+C.');
        return;
      }
    }
    TX_Copiado.textContent = 'Resumo copiado.';
  }

  // A card's SVG drawn into a canvas of the card's size, as PNG bytes.
  async function pngDoCartao({ svg, largura, altura }) {
    const url = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
    try {
      const imagem = new Image(largura, altura);
      imagem.src = url;
      await imagem.decode();
      const quadro = document.createElement('canvas');
      quadro.width = largura;
      quadro.height = altura;
      quadro.getContext('2d').drawImage(imagem, 0, 0, largura, altura);
      const blob = await new Promise((resolver) => quadro.toBlob(resolver, 'image/png'));
      if (!blob) {
        throw new Error('o navegador não desenhou o cartão');
      }
      return new Uint8Array(await blob.arrayBuffer());
    } finally {
      URL.revokeObjectURL(url);
    }
  }

  // One zip, named as the exporter's folder of cards, each picture under the exporter's name.
  async function baixarCartoes() {
    const gerador = window.Janela.gerador();
    if (!gerador || !estado.carregada) {
      return;
    }
    const nome = `${gerador.nomeCartoes()}.zip`;
    try {
      const arquivos = [];
      for (const cartao of gerador.cartoes()) {
        arquivos.push([cartao.arquivo, await pngDoCartao(cartao)]);
      }
      baixarZip(nome, arquivos);
    } catch (erro) {
      await caixa(`Não foi possível gravar os cartões "${nome}": ${erro && erro.message || erro}`);
    }
  }

  BT_Copiar_Resumo.addEventListener('click', () => copiar());
  BT_Cartoes.addEventListener('click', () => enfileirar(baixarCartoes));
  atualizar();
})();
